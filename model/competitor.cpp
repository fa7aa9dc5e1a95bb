#include "model/competitor.h"

#include "core/clock.h"

namespace {

// Through the time seam, so a test that installs a clock decides what "today" is.
QDate today()
{
    return velorin::util::time::toDateTime(velorin::util::time::now()).toLocalTime().date();
}

} // namespace

Competitor::Competitor() : m_date(today()), m_colour(Qt::black) {}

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
