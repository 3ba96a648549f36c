#pragma once

// Late binding: a library is loaded, and each of its functions looked up, at the first call.

#include "pendrix/TavrinLib.h"

#include <cstdint>
#include <tuple>
#include <utility>

enum class DelayLoadEvent {
    AboutToLoad = 1,
    AboutToLookUp = 2,
    LibraryNotLoaded = 3,
    FunctionNotFound = 4,
};

struct DelayLoadInfo
{
    const char* library; ///< the file name
    const char* function;
};

/// Is called in place of a function that could not be bound; its answer becomes the function's.
using DelayLoadSubstitute = std::intptr_t (*)();

struct DelayLoadHooks
{
    /// May load the library itself. Null leaves it to the system's search.
    LibraryHandle (*notify)(DelayLoadEvent, const DelayLoadInfo&);
    /// Must answer a substitute for a function that is not found. No function is found in a library that is not loaded.
    DelayLoadSubstitute (*failure)(DelayLoadEvent, const DelayLoadInfo&);
};

/// A library that gets one attempt to be loaded.
class CDelayLibrary
{
public:
    /// One of the two is set, once a function is bound.
    struct Binding
    {
        void* address = nullptr;
        DelayLoadSubstitute substitute = nullptr;
    };

    constexpr CDelayLibrary(const char* fileName, DelayLoadHooks hooks) : m_fileName(fileName), m_hooks(hooks) {}

    Binding bind(const char* function);

private:
    void load(const DelayLoadInfo& info);

    const char* m_fileName;
    DelayLoadHooks m_hooks;
    bool m_attempted = false;
    LibraryHandle m_handle = nullptr;
};

/// A plain function of such a library.
template <typename Signature>
class CDelayFunction;

template <typename Answer, typename... Parameters>
class CDelayFunction<Answer(Parameters...)>
{
public:
    using Result = Answer;
    template <std::size_t Index>
    using Parameter = std::tuple_element_t<Index, std::tuple<Parameters...>>;

    constexpr CDelayFunction(CDelayLibrary& library, const char* name) : m_library(library), m_name(name) {}

    Result operator()(Parameters... arguments)
    {
        if (!m_binding.address && !m_binding.substitute)
            m_binding = m_library.bind(m_name);
        if (!m_binding.address)
            return Result(m_binding.substitute());
        return reinterpret_cast<Result (*)(Parameters...)>(m_binding.address)(std::forward<Parameters>(arguments)...);
    }

private:
    CDelayLibrary& m_library;
    const char* m_name;
    CDelayLibrary::Binding m_binding;
};

/// Defines a function that a library's header declares, as a call through a CDelayFunction. The types are those of the
/// declaration; `count` is its number of parameters.
#define DELAY_IMPORT(library, name, count)                                                                             \
    extern "C" CDelayFunction<decltype(name)>::Result name(DELAY_PARAMETERS_##count(name))                             \
    {                                                                                                                  \
        static constinit CDelayFunction<decltype(name)> function(library, #name);                                      \
        return function(DELAY_ARGUMENTS_##count);                                                                      \
    }

#define DELAY_PARAMETER(name, index) CDelayFunction<decltype(name)>::Parameter<index> argument##index
#define DELAY_PARAMETERS_0(name)
#define DELAY_PARAMETERS_1(name) DELAY_PARAMETER(name, 0)
#define DELAY_PARAMETERS_2(name) DELAY_PARAMETERS_1(name), DELAY_PARAMETER(name, 1)
#define DELAY_PARAMETERS_3(name) DELAY_PARAMETERS_2(name), DELAY_PARAMETER(name, 2)
#define DELAY_ARGUMENTS_0
#define DELAY_ARGUMENTS_1 argument0
#define DELAY_ARGUMENTS_2 argument0, argument1
#define DELAY_ARGUMENTS_3 argument0, argument1, argument2
