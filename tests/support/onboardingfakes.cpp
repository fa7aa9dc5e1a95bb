#include "tests/support/onboardingfakes.h"

namespace velorin::test {

namespace {

constexpr double poundsPerKilogram = 2.20462262;

} // namespace

// opened() is evaluated before the base class is constructed, so it has to stay static and use no
// member.
FakeLoginDialog::FakeLoginDialog(QObject* parent) : FakeDialogBackend(this, parent, opened()) {}

QVariantMap FakeLoginDialog::opened()
{
    return {{QStringLiteral("statusText"), QString()},
            {QStringLiteral("signInButtonEnabled"), true},
            {QStringLiteral("okButtonEnabled"), false},
            {QStringLiteral("signInAddress"), QString()},
            {QStringLiteral("signInAddressCopied"), false}};
}

FakeTerms::FakeTerms(QObject* parent) : FakeDialogBackend(this, parent, opened()) {}

QVariantMap FakeTerms::opened()
{
    // The two links differ in the case of their markup, so whatever handles the text meets both
    // spellings.
    return {{QStringLiteral("termsHtml"),
             QStringLiteral("<h2>Terms of use</h2><p>Ride safely. Read the <a href=\"https://example.org/privacy\">"
                            "privacy notice</a> and the <A HREF=\"https://example.org/rules\">rules</A>.</p>")},
            {QStringLiteral("agreed"), false},
            {QStringLiteral("accepted"), false}};
}

FakeWizard::FakeWizard(QObject* parent) : FakeDialogBackend(this, parent, opened()) {}

QVariantMap FakeWizard::opened()
{
    // The weights here repeat the initial values of m_riderKilograms and m_bikeKilograms; change
    // them together, or the first unit switch would report different weights.
    return {{QStringLiteral("unitSystem"), QStringLiteral("Metric")},
            {QStringLiteral("riderWeight"), 75.0},
            {QStringLiteral("bikeWeight"), 8.0},
            {QStringLiteral("weightSuffix"), QStringLiteral(" kg")},
            {QStringLiteral("riderWeightMin"), 40.0},
            {QStringLiteral("riderWeightMax"), 200.0},
            {QStringLiteral("bikeWeightMin"), 5.0},
            {QStringLiteral("bikeWeightMax"), 25.0},
            {QStringLiteral("sensorSummaryHtml"), QStringLiteral("<p>Saved configurations: <b>Trainer &amp; HR</b></p>")},
            {QStringLiteral("networkSummaryHtml"),
             QStringLiteral("<p>Download region: <b>Europe</b><br/>Video quality: <b>1080 HD</b></p>")},
            {QStringLiteral("controlsBelowVideo"), false},
            {QStringLiteral("poiEnabled"), true},
            {QStringLiteral("powerZoneEnabled"), false},
            {QStringLiteral("mapModeIndex"), 0},
            {QStringLiteral("mapModeOptions"), QStringList{QStringLiteral("Off (no map)"), QStringLiteral("Outdoor map")}}};
}

bool FakeWizard::imperial() const
{
    // The match is exact and case-sensitive; any other text counts as metric.
    return value(QStringLiteral("unitSystem")).toString() == QLatin1String("Imperial");
}

double FakeWizard::shown(double kilograms) const
{
    return imperial() ? kilograms * poundsPerKilogram : kilograms;
}

void FakeWizard::holdKilograms(const QVariantList& kilograms)
{
    // A list that is too short gives 0 for the missing weight.
    m_riderKilograms = kilograms.value(0).toDouble();
    m_bikeKilograms = kilograms.value(1).toDouble();
    put(QStringLiteral("riderWeight"), shown(m_riderKilograms));
    put(QStringLiteral("bikeWeight"), shown(m_bikeKilograms));
}

void FakeWizard::reportUnits(bool toImperial)
{
    // The bounds are round figures in either unit.
    const double factor = toImperial ? poundsPerKilogram : 1.0;
    // With 2.2 the rider's range becomes 88 to 440 and the bike's 11 to 55, while 75 kg is
    // reported with the finer factor as about 165.35.
    const double boundFactor = toImperial ? 2.2 : 1.0;
    putAll({{QStringLiteral("weightSuffix"), toImperial ? QStringLiteral(" lbs") : QStringLiteral(" kg")},
            {QStringLiteral("riderWeightMin"), 40.0 * boundFactor},
            {QStringLiteral("riderWeightMax"), 200.0 * boundFactor},
            {QStringLiteral("bikeWeightMin"), 5.0 * boundFactor},
            {QStringLiteral("bikeWeightMax"), 25.0 * boundFactor},
            {QStringLiteral("riderWeight"), m_riderKilograms * factor},
            {QStringLiteral("bikeWeight"), m_bikeKilograms * factor}});
}

QVariant FakeWizard::updateValue(const QString& key, const QVariant& input)
{
    const QVariant kept = FakeDialogBackend::updateValue(key, input);
    // A weight arrives in the unit shown: in imperial, 165.35 is held as about 75 kg.
    const double divisor = imperial() ? poundsPerKilogram : 1.0;
    // The new unit is taken from the input, so the report does not depend on what imperial()
    // answers at this point.
    if (key == QLatin1String("unitSystem"))
        reportUnits(input.toString() == QLatin1String("Imperial"));
    else if (key == QLatin1String("riderWeight"))
        m_riderKilograms = input.toDouble() / divisor;
    else if (key == QLatin1String("bikeWeight"))
        m_bikeKilograms = input.toDouble() / divisor;
    return kept;
}

} // namespace velorin::test

#include "moc_onboardingfakes.cpp"
