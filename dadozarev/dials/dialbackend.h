#pragma once

#include "model/quantities.h"

#include <QObject>
#include <QString>

namespace velorin::dadozarev {

// One cell of the in-ride metrics bar: a large primary figure and a small secondary one,
// each with its short name, value text and unit, in the rider's unit system. The page
// binds the raw values (metres, metres per second, watts ...) and shows the texts, which
// are padded so that the cells of the bar line up.
//
// The texts are made when a value arrives: a new quantity or unit system shows with the
// next value, never in between, so a cell never shows an old number in a new unit.
class DialBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(velorin::model::quantities::Quantity primaryQuantity READ primaryQuantity WRITE setPrimaryQuantity
                   NOTIFY primaryQuantityChanged)
    Q_PROPERTY(velorin::model::quantities::Quantity secondaryQuantity READ secondaryQuantity WRITE
                   setSecondaryQuantity NOTIFY secondaryQuantityChanged)
    Q_PROPERTY(QString primaryName READ primaryName WRITE setPrimaryName NOTIFY primaryNameChanged)
    Q_PROPERTY(double primaryValue READ primaryValue WRITE setPrimaryValue NOTIFY primaryValueChanged)
    Q_PROPERTY(QString primaryValueString READ primaryValueString NOTIFY primaryValueStringChanged)
    Q_PROPERTY(QString primaryUnit READ primaryUnit NOTIFY primaryUnitChanged)
    Q_PROPERTY(QString secondaryName READ secondaryName WRITE setSecondaryName NOTIFY secondaryNameChanged)
    Q_PROPERTY(double secondaryValue READ secondaryValue WRITE setSecondaryValue NOTIFY secondaryValueChanged)
    // A second number of the secondary line (the altitude still to climb beside the
    // altitude gained); -1 or less: none.
    Q_PROPERTY(double tertiaryValue READ tertiaryValue WRITE setTertiaryValue)
    Q_PROPERTY(QString secondaryValueString READ secondaryValueString NOTIFY secondaryValueStringChanged)
    Q_PROPERTY(QString secondaryUnit READ secondaryUnit NOTIFY secondaryUnitChanged)

public:
    using Quantity = model::quantities::Quantity;

    explicit DialBackend(QObject* parent = nullptr);
    DialBackend(Quantity primaryQuantity, Quantity secondaryQuantity, QObject* parent = nullptr);

    Quantity primaryQuantity() const { return m_primaryQuantity; }
    Quantity secondaryQuantity() const { return m_secondaryQuantity; }
    QString primaryName() const { return m_primaryName; }
    double primaryValue() const { return m_primaryValue; }
    QString primaryValueString() const { return m_primaryValueString; }
    QString primaryUnit() const { return m_primaryUnit; }
    QString secondaryName() const { return m_secondaryName; }
    double secondaryValue() const { return m_secondaryValue; }
    double tertiaryValue() const { return m_tertiaryValue; }
    QString secondaryValueString() const { return m_secondaryValueString; }
    QString secondaryUnit() const { return m_secondaryUnit; }

    // The value right-aligned to the width of "00:00:00", a distance in the unit that
    // suits its size; a longer text is kept whole.
    static QString valueText(Quantity quantity, double value);
    // The unit padded to four characters, for the value of valueText.
    static QString unitText(Quantity quantity, double value);
    // Two values of the quantity as a pair, right-aligned like valueText; blanks for a
    // quantity that has no pair form.
    static QString pairText(Quantity quantity, double value, double tertiary);

signals:
    void primaryQuantityChanged();
    void secondaryQuantityChanged();
    void primaryNameChanged();
    void primaryValueChanged(double value);
    void primaryValueStringChanged();
    void primaryUnitChanged();
    void secondaryNameChanged();
    void secondaryValueChanged(double value);
    void secondaryValueStringChanged();
    void secondaryUnitChanged();

public slots:
    // Names the line after the quantity; its texts follow at the next value.
    void setPrimaryQuantity(velorin::model::quantities::Quantity quantity);
    // A name the page gave keeps the line's name (and its signals quiet).
    void setSecondaryQuantity(velorin::model::quantities::Quantity quantity);
    void setPrimaryName(const QString& name);
    // An empty text gives the line its quantity's name back.
    void setSecondaryName(const QString& secondaryName);
    void setPrimaryValue(double value);
    void setSecondaryValue(double value);
    void setTertiaryValue(double value);
    // A text set here lasts until the next value of its line replaces it.
    void setPrimaryUnit(const QString& primaryUnit);
    void setSecondaryUnit(const QString& secondaryUnit);
    void setPrimaryValueString(const QString& valueString);
    void setSecondaryValueString(const QString& valueString);

protected:
    // The secondary unit and value texts from the secondary and tertiary values.
    void updateSecondaryTexts();

private:
    Quantity m_primaryQuantity = Quantity::None;
    Quantity m_secondaryQuantity = Quantity::None;
    QString m_primaryName;
    double m_primaryValue = 0.0;
    QString m_primaryValueString;
    QString m_primaryUnit;
    QString m_secondaryName;
    QString m_customSecondaryName;
    double m_secondaryValue = 0.0;
    double m_tertiaryValue = -1.0;
    QString m_secondaryValueString;
    QString m_secondaryUnit;
};

} // namespace velorin::dadozarev
