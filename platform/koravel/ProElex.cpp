/*
 * Keeps the list of modules switched on for a data object; setActive removes a code before adding
 * it, so none appears twice.
 */
#include "koravel/ProElex.h"

#include <algorithm>

CProElex::CProElex(const CString& key, int modul) : storageKey(key), modulCode(modul), m_activeModules{modul} {}

bool CProElex::isActive(int modul) const
{
    return std::ranges::find(m_activeModules, modul) != m_activeModules.end();
}

void CProElex::setActive(int modul, bool on)
{
    std::erase(m_activeModules, modul);
    if (on)
        m_activeModules.push_back(modul);
}
