#include "dadozarev/ridescreen/helpmessage.h"

#include <array>
#include <span>

namespace velorin::dadozarev {

namespace {

// One table in every language: the keys and what they do read as the rider's keyboard and the
// maker's support name them.
struct ShortcutKey {
    const char* key;
    const char* action;
};

constexpr std::array<ShortcutKey, 19> routeRideKeys{{
    {"E", "Toggle ERG mode"},
    {"UP", "Increase Target power"},
    {"DOWN", "Decrease Target power"},
    {"C", "Turn on Coach"},
    {"Q/=", "Increase Coach Power"},
    {"A/-", "Decrease Coach Power"},
    {"F", "Toggle Fullscreen"},
    {"V", "Toggle Views"},
    {"P", "Toggle Profile views"},
    {"O", "Toggle Profile as Overlay"},
    {"R", "Toggle Ranking view"},
    {"M", "Toggle Map display"},
    {"Z", "Change Map size"},
    {"SPACE", "Mark lap"},
    {"ESC", "Stop ride"},
    {"L", "Toggle Lap display"},
    {"T", "Toggle Queue totals (ride queue)"},
    {"S", "Take Screenshot"},
    {"H", "Toggle Shortcut Keys"},
}};

// No coach and no ERG toggle on a workout: the workout sets the power.
constexpr std::array<ShortcutKey, 15> workoutRideKeys{{
    {"UP", "Increase Target power"},
    {"DOWN", "Decrease Target power"},
    {"F", "Toggle Fullscreen"},
    {"V", "Toggle Views"},
    {"P", "Toggle Profile views"},
    {"O", "Toggle Profile as Overlay"},
    {"R", "Toggle Workout cues"},
    {"M", "Toggle Map display"},
    {"Z", "Change Map size"},
    {"SPACE", "Mark lap"},
    {"ESC", "Stop ride"},
    {"TAB", "Skip to next interval"},
    {"L", "Toggle Lap display"},
    {"S", "Take Screenshot"},
    {"H", "Toggle Shortcut Keys"},
}};

QString keyCells(const ShortcutKey& key)
{
    return QStringLiteral("<td><b>%1</b></td><td>&nbsp;</td><td>%2</td>").arg(QLatin1String(key.key), QLatin1String(key.action));
}

// Two columns of keys, read down the first and on down the second: a single column of them
// stood taller than the picture above the dial bar.
QString keyTable(std::span<const ShortcutKey> keys)
{
    QString text = QStringLiteral("<h3 style=\"margin:0 0 6px 0;\">Shortcut keys</h3>"
                                  "<table cellpadding=\"6\" cellspacing=\"0\">");
    const std::size_t rows = (keys.size() + 1) / 2;
    for (std::size_t row = 0; row < rows; ++row) {
        text += QStringLiteral("<tr>") + keyCells(keys[row]) + QStringLiteral("<td width=\"24\">&nbsp;</td>");
        text += row + rows < keys.size() ? keyCells(keys[row + rows]) : QStringLiteral("<td></td><td></td><td></td>");
        text += QStringLiteral("</tr>");
    }
    text += QStringLiteral("</table>");
    return text;
}

} // namespace

HelpMessage::HelpMessage(QObject* parent)
    : QObject(parent)
{
}

QString HelpMessage::text() const
{
    return m_workoutActive ? keyTable(workoutRideKeys) : keyTable(routeRideKeys);
}

void HelpMessage::setWorkoutActive(bool workoutActive)
{
    if (m_workoutActive == workoutActive)
        return;
    m_workoutActive = workoutActive;
    emit workoutActiveChanged(workoutActive);
}

} // namespace velorin::dadozarev

#include "moc_helpmessage.cpp"
