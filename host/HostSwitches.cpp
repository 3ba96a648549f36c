/*
 * Carries the host switches and the internal mode between the user's settings and the global data,
 * under the same two keys both ways.
 */
#include "HostSwitches.h"

#include "koravel/Host.h"

#include <QSettings>

namespace {

constexpr auto kSwitchesKey = "Optionen/Schalter";
constexpr auto kInternalModeKey = "Optionen/InternerModus";

} // namespace

void loadHostSwitches()
{
    // Finds the settings by the application's organisation and name, which must be set before.
    // Missing keys give no switches and false.
    const QSettings settings;
    const QStringList names = settings.value(kSwitchesKey).toStringList();
    getHtGlobalData()->schalter = {names.begin(), names.end()};
    getHtGlobalData()->internerModus = settings.value(kInternalModeKey).toBool();
}

void saveHostSwitches()
{
    QSettings settings;
    settings.setValue(kSwitchesKey, QStringList(getHtGlobalData()->schalter.values()));
    settings.setValue(kInternalModeKey, getHtGlobalData()->internerModus);
}
