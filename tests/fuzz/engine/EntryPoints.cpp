// What libFuzzer calls. Usage: fuzz_readers --reader=NAME CORPUS [libFuzzer's options], or with files in place of the
// folder CORPUS to run only those.

#include "fuzz/engine/JsonMutator.h"
#include "fuzz/readers/FileReaders.h"
#include "module/support/ProjectTest.h"
#include "pendrix/Files.h"
#include "pendrix/Format.h"

#include <QDir>

#include <cstring>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

const FileReader* g_reader = nullptr;

QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return {reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)};
}

/// The size of the mutant, or 0 when there is none that fits.
size_t deliver(const std::optional<QByteArray>& mutant, uint8_t* out, size_t maxSize)
{
    if (!mutant || std::cmp_greater(mutant->size(), maxSize))
        return 0;
    std::memcpy(out, mutant->constData(), mutant->size());
    return mutant->size();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static int argumentCount = 1;
    // Never destroyed: libFuzzer ends through exit(), when Qt's own statics are gone already.
    [[maybe_unused]] static const auto* environment = new TestEnvironment(argumentCount, *argv);
    for (const FileReader& reader : fileReaders()) {
        if (*argc > 2 && (*argv)[1] == "--reader=" + reader.name)
            g_reader = &reader;
    }
    if (!g_reader)
        qFatal("Usage: fuzz_readers --reader=NAME CORPUS [OPTION...]");

    startModule();
    if (const QDir corpus((*argv)[2]); corpus.exists()) {
        for (int number = 0; const QByteArray& seed : g_reader->seeds())
            writeFileAtomically(corpus.filePath(Format("seed-%d", ++number)), seed);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    g_reader->read(bytesOf(data, size));
    return 0;
}

/// Now and then the bytes are changed instead, for the sake of the parser.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed)
{
    const QByteArray text = bytesOf(data, size);
    const size_t newSize = seed % 16 == 0 ? 0 : deliver(mutateJson(text, text, seed), data, maxSize);
    return newSize > 0 ? newSize : LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" size_t LLVMFuzzerCustomCrossOver(const uint8_t* data, size_t size, const uint8_t* donor, size_t donorSize,
                                            uint8_t* out, size_t maxSize, unsigned seed)
{
    return deliver(mutateJson(bytesOf(data, size), bytesOf(donor, donorSize), seed), out, maxSize);
}
