/*
 * Keeps the widths and order of a grid's columns in QSettings, in a group for each key, as numbers
 * separated by spaces. Both lists are taken back together or not at all.
 */
#include "zestor/ColumnLayout.h"

#include <QSettings>

#include <algorithm>
#include <numeric>

namespace {

CString settingsGroup(const CString& key)
{
    return "Grids/" + key;
}

QList<int> readNumbers(const QSettings& settings, const CString& name)
{
    QList<int> numbers;
    for (const CString& part : settings.value(name).toString().split(' ', Qt::SkipEmptyParts))
        numbers.append(part.toInt());
    // A missing setting gives an empty list, which load() then turns down for any grid that has
    // columns.
    return numbers;
}

void writeNumbers(QSettings& settings, const CString& name, const QList<int>& numbers)
{
    QStringList parts;
    for (const int number : numbers)
        parts.append(CString::number(number));
    settings.setValue(name, parts.join(' '));
}

} // namespace

ColumnLayout ColumnLayout::load(const CString& key, int columns)
{
    ColumnLayout plain{QList<int>(columns, 0), QList<int>(columns)};
    std::iota(plain.order.begin(), plain.order.end(), 0);
    if (key.isEmpty())
        return plain;

    QSettings settings;
    settings.beginGroup(settingsGroup(key));
    const ColumnLayout kept{readNumbers(settings, "widths"), readNumbers(settings, "order")};
    // The order is later used as column indices, so each must occur exactly once: for three
    // columns "2 0 1" suits, but "0 1 1" and "0 1" do not.
    const bool suits = kept.widths.size() == columns && std::ranges::is_permutation(kept.order, plain.order);
    return suits ? kept : plain;
}

void ColumnLayout::remove(const CString& key)
{
    QSettings().remove(settingsGroup(key));
}

void ColumnLayout::save(const CString& key) const
{
    if (key.isEmpty())
        return;
    QSettings settings;
    settings.beginGroup(settingsGroup(key));
    writeNumbers(settings, "widths", widths);
    writeNumbers(settings, "order", order);
}
