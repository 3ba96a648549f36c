// The inputs with which the fuzzer once found a crash, a hang or a runaway allocation. Some show only under the
// sanitizers.

#include "fuzz/readers/FileReaders.h"
#include "module/support/DesignTest.h"
#include "pendrix/Files.h"

#include <QDir>

class FuzzFindings : public DesignTest
{
protected:
    ~FuzzFindings() override { useDataFolder(sourcePath("data")); }
};

TEST_F(FuzzFindings, EveryReaderGetsThroughAGoodInputAndThroughItsFormerFindings)
{
    for (const FileReader& reader : fileReaders()) {
        useDataFolder(sourcePath("data"));
        reader.read(reader.seeds().front());
        for (const QFileInfo& file : QDir(sourcePath("tests/fixtures/fuzz/" + reader.name)).entryInfoList(QDir::Files))
            reader.read(*readFile(file.filePath()));
    }
}
