#include "core/customcoursesettings.h"

CustomCourseSettings::CustomCourseSettings(VelorinSettings* owner)
    : m_owner(owner)
{
}

namespace {

const QString endSuffix = QStringLiteral("_end");

// Names become settings paths, where "/" and "\" separate groups, and a course's key
// ending in "_end" would be read as the end of another course. Such names are written
// with those characters percent-encoded ("%" too, so the form can be read back); every
// other name is stored exactly as it is, as it always was.
bool needsEscape(const QString& name, bool guardEndSuffix)
{
    return name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char('%'))
        || (guardEndSuffix && name.endsWith(endSuffix));
}

QString escaped(const QString& name, bool guardEndSuffix)
{
    if (!needsEscape(name, guardEndSuffix))
        return name;
    QString result;
    result.reserve(name.size() + 8);
    for (const QChar c : name) {
        if (c == QLatin1Char('%'))
            result += QLatin1String("%25");
        else if (c == QLatin1Char('/'))
            result += QLatin1String("%2F");
        else if (c == QLatin1Char('\\'))
            result += QLatin1String("%5C");
        else
            result += c;
    }
    if (guardEndSuffix && result.endsWith(endSuffix)) {
        result.chop(1);
        result += QLatin1String("%64");
    }
    return result;
}

QString unescaped(const QString& stored)
{
    if (!stored.contains(QLatin1Char('%')))
        return stored;
    QString result;
    result.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const QStringView code = QStringView(stored).mid(i, 3);
        if (code == QLatin1String("%25")) {
            result += QLatin1Char('%');
        } else if (code == QLatin1String("%2F")) {
            result += QLatin1Char('/');
        } else if (code == QLatin1String("%5C")) {
            result += QLatin1Char('\\');
        } else if (code == QLatin1String("%64")) {
            result += QLatin1Char('d');
        } else {
            result += stored.at(i);
            continue;
        }
        i += 2;
    }
    return result;
}

} // namespace

QString CustomCourseSettings::routeGroup(const QString& routeName)
{
    return QStringLiteral("%1.custom_courses").arg(escaped(routeName, false));
}

QString CustomCourseSettings::courseKey(const QString& courseName)
{
    return escaped(courseName, true);
}

QString CustomCourseSettings::courseName(const QString& courseKey)
{
    return unescaped(courseKey);
}

QString CustomCourseSettings::endKey(const QString& courseKey)
{
    return courseKey + endSuffix;
}

bool CustomCourseSettings::isEndKey(const QString& key)
{
    return key.endsWith(endSuffix);
}
