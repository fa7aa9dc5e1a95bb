#include "dadozarev/ridescreen/helpmessage.h"

#include <array>
#include <span>

namespace velorin::dadozarev {

namespace {

// The keys are the keyboard's fixed names; what they do reads in the rider's language.
struct ShortcutKey {
    const char* key;
    const char* action;
};

constexpr std::array<ShortcutKey, 19> routeRideKeys{{
    {"E", QT_TRANSLATE_NOOP("velorin::dadozarev::HelpMessage", "Toggle ERG mode")},
    {"UP", QT_TRANSLATE_NOOP("velorin::dadozarev::HelpMessage", "Increase Target power")},
    {"DOWN", QT_TRANSLATE_NOOP("velorin::dadozarev::HelpMessage", "Decrease Target power")},
    {"C", QT_TRANSLATE_NOOP("velorin::dadozarev::HelpMessage", "Turn on Coach")},
    {"Q/=", QT_TRANSLATE_NOOP("velorin::dadozarev::HelpMessage", "Increase Coach Power")},
    {"A/-", QT_TRANSLATE_NOOP("velorin::dadozarev::HelpMessage", "Decrease Coach Power")},
    {"F", QT_TRANSLATE_NOOP("velorin::dadozarev::HelpMessage", "Toggle Fullscreen")},
    {"V", QT_TRANSLATE_NOOP("velorin::dadozarev::HelpMessage", "Toggle Views")},
    {"P", QT_TRANSLATE_NOOP("velorin::dadozarev::HelpMessage", "Toggle Profile views")},
    {"O", QT_TRANSLATE_NOOP("velorin::dadozarev::HelpMessage", "Toggle Profile as Overlay")},
    {"R", QT_TRANSLATE_NOOP("velorin::dadozarev::HelpMessage", "Toggle Ranking view")},
    {"M", QT_TRANSLATE_NOOP("velorin::dadozarev::HelpMessage", "Toggle Map display")},
    {"Z", QT_TRANSLATE_NOOP("velorin::dadozarev::HelpMessage", "Change Map size")},
    {"SPACE", QT_TRANSLATE_NOOP("velorin::dadozarev::HelpMessage", "Mark lap")},
    {"ESC", QT_TRANSLATE_NOOP("velorin::dadozarev::HelpMessage", "Stop ride")},
    {"L", QT_TRANSLATE_NOOP("velorin::dadozarev::HelpMessage", "Toggle Lap display")},
    {"T", QT_TRANSLATE_NOOP("velorin::dadozarev::HelpMessage", "Toggle Queue totals (ride queue)")},
    {"S", QT_TRANSLATE_NOOP("velorin::dadozarev::HelpMessage", "Take Screenshot")},
    {"H", QT_TRANSLATE_NOOP("velorin::dadozarev::HelpMessage", "Toggle Shortcut Keys")},
}};

// No coach and no ERG toggle on a workout: the workout sets the power.
constexpr std::array<ShortcutKey, 15> workoutRideKeys{{
    {"UP", QT_TRANSLATE_NOOP("velorin::dadozarev::HelpMessage", "Increase Target power")},
    {"DOWN", QT_TRANSLATE_NOOP("velorin::dadozarev::HelpMessage", "Decrease Target power")},
    {"F", QT_TRANSLATE_NOOP("velorin::dadozarev::HelpMessage", "Toggle Fullscreen")},
    {"V", QT_TRANSLATE_NOOP("velorin::dadozarev::HelpMessage", "Toggle Views")},
    {"P", QT_TRANSLATE_NOOP("velorin::dadozarev::HelpMessage", "Toggle Profile views")},
    {"O", QT_TRANSLATE_NOOP("velorin::dadozarev::HelpMessage", "Toggle Profile as Overlay")},
    {"R", QT_TRANSLATE_NOOP("velorin::dadozarev::HelpMessage", "Toggle Workout cues")},
    {"M", QT_TRANSLATE_NOOP("velorin::dadozarev::HelpMessage", "Toggle Map display")},
    {"Z", QT_TRANSLATE_NOOP("velorin::dadozarev::HelpMessage", "Change Map size")},
    {"SPACE", QT_TRANSLATE_NOOP("velorin::dadozarev::HelpMessage", "Mark lap")},
    {"ESC", QT_TRANSLATE_NOOP("velorin::dadozarev::HelpMessage", "Stop ride")},
    {"TAB", QT_TRANSLATE_NOOP("velorin::dadozarev::HelpMessage", "Skip to next interval")},
    {"L", QT_TRANSLATE_NOOP("velorin::dadozarev::HelpMessage", "Toggle Lap display")},
    {"S", QT_TRANSLATE_NOOP("velorin::dadozarev::HelpMessage", "Take Screenshot")},
    {"H", QT_TRANSLATE_NOOP("velorin::dadozarev::HelpMessage", "Toggle Shortcut Keys")},
}};

QString keyCells(const ShortcutKey& key)
{
    return QStringLiteral("<td><b>%1</b></td><td>&nbsp;</td><td>%2</td>")
        .arg(QLatin1String(key.key), HelpMessage::tr(key.action).toHtmlEscaped());
}

// Two columns of keys, read down the first and on down the second: a single column of them
// stood taller than the picture above the dial bar.
QString keyTable(std::span<const ShortcutKey> keys)
{
    QString text = QStringLiteral("<h3 style=\"margin:0 0 6px 0;\">%1</h3><table cellpadding=\"6\" cellspacing=\"0\">")
                       .arg(HelpMessage::tr("Shortcut keys").toHtmlEscaped());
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
