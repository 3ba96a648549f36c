#include "framework/DelayLoad.h"

#include <dlfcn.h>

CDelayLibrary::Binding CDelayLibrary::bind(const char* function)
{
    const DelayLoadInfo info{m_fileName, function};
    // Noted first: while a hook shows a message, the window goes on and may call the library again.
    if (!std::exchange(m_attempted, true))
        load(info);

    m_hooks.notify(DelayLoadEvent::AboutToLookUp, info);
    if (void* address = m_handle ? dlsym(m_handle, function) : nullptr)
        return {.address = address};
    return {.substitute = m_hooks.failure(DelayLoadEvent::FunctionNotFound, info)};
}

void CDelayLibrary::load(const DelayLoadInfo& info)
{
    m_handle = m_hooks.notify(DelayLoadEvent::AboutToLoad, info);
    if (!m_handle)
        m_handle = loadLibrary(m_fileName);
    if (!m_handle)
        m_hooks.failure(DelayLoadEvent::LibraryNotLoaded, info);
}
