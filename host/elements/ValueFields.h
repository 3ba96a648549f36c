#pragma once

#include "pendrix/Text.h"

#include <functional>
#include <vector>

class CProElement;

/// One of the host's own values of an element, as a text. A switch reads "1" or "0", a choice its option's index.
struct ValueField
{
    enum class Kind { Text, Number, Switch, Choice };

    Kind kind = Kind::Text;
    const char* name = ""; ///< identifies the field, and names its control
    CString label;
    CString unit;
    QStringList options;
    CString text;
    /// What is wrong with an entry; empty when it can be stored.
    std::function<CString(const CString&)> check = [](const CString&) { return CString(); };
    std::function<void(const CString&)> store;
};

struct ValueGroup
{
    CString title;
    std::vector<ValueField> fields;
};

/// The fields point into the element: use them within the present command.
std::vector<ValueGroup> valueGroups(CProElement& element);
