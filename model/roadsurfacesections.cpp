/*
 * Finds the road surface at a distance through an indexed list, and falls back to one fixed
 * asphalt section when the route has none.
 */
#include "model/roadsurfacesections.h"

RoadSurfaceSections::RoadSurfaceSections(std::vector<RoadSurfaceSection> sections)
    : m_sections(std::move(sections)),
      m_default(0.0, velorin::model::RoadSurface::ASPHALT, velorin::model::defaultCrr(),
                velorin::model::defaultSpeedLimit)
{
}

const RoadSurfaceSection& RoadSurfaceSections::sectionAt(double distance) const
{
    // The result is a reference, so the fallback is a member that lives as long as this object,
    // not a temporary.
    if (m_sections.isEmpty())
        return m_default;
    return *m_sections.entryAt(distance);
}
