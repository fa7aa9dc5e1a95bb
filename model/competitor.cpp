#include "model/competitor.h"

#include "core/clock.h"

#include <QRegularExpression>

// Through the time seam, so a test that installs a clock decides what "today" is.
Competitor::Competitor() : m_date(velorin::util::time::localDate(velorin::util::time::now())), m_colour(Qt::black) {}

Competitor::Competitor(std::int32_t id, QString name, double weight, QDate date, QColor colour, std::int32_t type)
    : m_id(id), m_name(std::move(name)), m_weight(weight), m_date(date), m_colour(colour), m_type(type)
{
}

Competitor Competitor::withPower(std::int32_t power) const
{
    Competitor copy = *this;
    copy.m_power = power;
    return copy;
}

QString Competitor::shortName() const
{
    if (m_type == CoachPacer)
        return QStringLiteral("Coach W%1").arg(m_power);
    if (m_type == FastestLapPacer)
        return m_name;
    // Without Unicode properties \W is every character but an ASCII letter, digit or
    // underscore, so an accented letter splits a name as a blank does.
    static const QRegularExpression separator(QStringLiteral("\\W"));
    const QStringList parts = m_name.split(separator);
    if (parts.size() < 2)
        return m_name;
    QString initials;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        if (!parts[i].isEmpty())
            initials += parts[i].front();
    }
    return initials + QLatin1Char(' ') + parts.back();
}
