/*
 * Parses a TCX document into a small tree and checks that tree against a hand-written table of
 * types. checkTcxSchema is the entry: parse builds the nodes, then checkNode starts at the root
 * and recurses, taking a child's type from the table entry of its parent. An element whose type is
 * in the table is checked for attributes and order of children; one whose type is not there has
 * its text checked by checkSimpleValue. The checks share one convention: an empty string means
 * success, and the first non-empty message is passed straight up to the caller.
 */
#pragma once

// What the public TCX v2 schema (Garmin's TrainingCenterDatabase v2, with its activity
// extension v2 for the trackpoint's speed and power) demands of the parts of a document
// our writer produces: each complex type's sequence of child elements with how often
// they may stand, the attributes a type requires, and the value ranges of the simple
// types. The training services validate uploads against that schema, so a document that
// passes here is one they take as it is.
//
// checkTcxSchema walks a document and returns the first violation as a text naming the
// element's path, or an empty text for a document that conforms. Types the writer never
// produces (folders, workouts, courses, multi-sport sessions) are reported as unchecked,
// so nothing slips through unseen.

#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace velorin::test {

namespace tcxschema {

// Namespaces are compared as whole strings with what the reader resolved, so the prefix a document
// picks does not matter, but one differing character in the URI makes an element foreign.
inline const QString tcxNamespace = QStringLiteral("http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2");
inline const QString extensionNamespace = QStringLiteral("http://www.garmin.com/xmlschemas/ActivityExtension/v2");
inline const QString instanceNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// The largest int stands for "as often as you like", so the loop in checkNode can compare its
// count with maxOccurs without a special case.
constexpr int unbounded = std::numeric_limits<int>::max();

// One place in a sequence: the element's name, the type it is checked as, and how often it may
// stand there. The type is a plain string that checkNode resolves, first as an abstract type, then
// in the table, then as a simple type.
struct Particle {
    QString name;
    QString type;
    int minOccurs = 1;
    int maxOccurs = 1;
};

// A table row. The order of the particles is itself a rule, because checkNode walks them from
// front to back and does not go back.
struct ComplexType {
    std::vector<Particle> sequence;
    QStringList requiredAttributes; // name=simple type
    // Plain names without a type, unlike the required ones: such an attribute may stand, and its
    // value is not compared with anything.
    QStringList optionalAttributes;
    // The namespace the children must be in, not the element itself. Rows that stop after three
    // initialisers get the TCX one; the trackpoint extension names its own as a fourth.
    QString childNamespace = tcxNamespace;
};

inline const QHash<QString, ComplexType>& complexTypes()
{
    // Built on the first call and kept for the life of the program, so checkNode may hold a
    // reference to an entry while it recurses. A row lists the sequence, the required attributes,
    // the optional ones and, if needed, the child namespace. Within a row the element names must
    // differ, or the first of two equal particles would take the children meant for the second.
    static const QHash<QString, ComplexType> types = {
        {QStringLiteral("TrainingCenterDatabase_t"),
         {{{"Folders", "Folders_t", 0, 1},
           {"Activities", "ActivityList_t", 0, 1},
           {"Workouts", "WorkoutList_t", 0, 1},
           {"Courses", "CourseList_t", 0, 1},
           {"Author", "AbstractSource_t", 0, 1},
           {"Extensions", "Extensions_t", 0, 1}},
          {},
          {}}},
        {QStringLiteral("ActivityList_t"),
         {{{"Activity", "Activity_t", 0, unbounded}, {"MultiSportSession", "MultiSportSession_t", 0, unbounded}},
          {},
          {}}},
        {QStringLiteral("Activity_t"),
         {{{"Id", "xsd:dateTime", 1, 1},
           {"Lap", "ActivityLap_t", 1, unbounded},
           {"Notes", "xsd:string", 0, 1},
           {"Training", "Training_t", 0, 1},
           {"Creator", "AbstractSource_t", 0, 1},
           {"Extensions", "Extensions_t", 0, 1}},
          {QStringLiteral("Sport=Sport_t")},
          {}}},
        {QStringLiteral("ActivityLap_t"),
         {{{"TotalTimeSeconds", "xsd:double", 1, 1},
           {"DistanceMeters", "xsd:double", 1, 1},
           {"MaximumSpeed", "xsd:double", 0, 1},
           {"Calories", "xsd:unsignedShort", 1, 1},
           {"AverageHeartRateBpm", "HeartRateInBeatsPerMinute_t", 0, 1},
           {"MaximumHeartRateBpm", "HeartRateInBeatsPerMinute_t", 0, 1},
           {"Intensity", "Intensity_t", 1, 1},
           {"Cadence", "CadenceValue_t", 0, 1},
           {"TriggerMethod", "TriggerMethod_t", 1, 1},
           {"Track", "Track_t", 0, unbounded},
           {"Notes", "xsd:string", 0, 1},
           {"Extensions", "Extensions_t", 0, 1}},
          {QStringLiteral("StartTime=xsd:dateTime")},
          {}}},
        {QStringLiteral("Track_t"), {{{"Trackpoint", "Trackpoint_t", 1, unbounded}}, {}, {}}},
        {QStringLiteral("Trackpoint_t"),
         {{{"Time", "xsd:dateTime", 1, 1},
           {"Position", "Position_t", 0, 1},
           {"AltitudeMeters", "xsd:double", 0, 1},
           {"DistanceMeters", "xsd:double", 0, 1},
           {"HeartRateBpm", "HeartRateInBeatsPerMinute_t", 0, 1},
           {"Cadence", "CadenceValue_t", 0, 1},
           {"SensorState", "SensorState_t", 0, 1},
           {"Extensions", "Extensions_t", 0, 1}},
          {},
          {}}},
        {QStringLiteral("Position_t"),
         {{{"LatitudeDegrees", "DegreesLatitude_t", 1, 1}, {"LongitudeDegrees", "DegreesLongitude_t", 1, 1}}, {}, {}}},
        {QStringLiteral("HeartRateInBeatsPerMinute_t"), {{{"Value", "positiveByte", 1, 1}}, {}, {}}},
        {QStringLiteral("Device_t"),
         {{{"Name", "Token_t", 1, 1},
           {"UnitId", "xsd:unsignedInt", 1, 1},
           {"ProductID", "xsd:unsignedShort", 1, 1},
           {"Version", "Version_t", 1, 1}},
          {},
          {}}},
        {QStringLiteral("Application_t"),
         {{{"Name", "Token_t", 1, 1},
           {"Build", "Build_t", 1, 1},
           {"LangID", "LangID_t", 1, 1},
           {"PartNumber", "PartNumber_t", 1, 1}},
          {},
          {}}},
        {QStringLiteral("Build_t"),
         {{{"Version", "Version_t", 1, 1},
           {"Type", "BuildType_t", 0, 1},
           {"Time", "Token_t", 0, 1},
           {"Builder", "Token_t", 0, 1}},
          {},
          {}}},
        {QStringLiteral("Version_t"),
         {{{"VersionMajor", "xsd:unsignedShort", 1, 1},
           {"VersionMinor", "xsd:unsignedShort", 1, 1},
           {"BuildMajor", "xsd:unsignedShort", 0, 1},
           {"BuildMinor", "xsd:unsignedShort", 0, 1}},
          {},
          {}}},
        // The activity extension's trackpoint element (TPX).
        {QStringLiteral("ActivityTrackpointExtension_t"),
         {{{"Speed", "xsd:double", 0, 1},
           {"RunCadence", "CadenceValue_t", 0, 1},
           {"Watts", "xsd:unsignedShort", 0, 1},
           {"Extensions", "Extensions_t", 0, 1}},
          {},
          {QStringLiteral("CadenceSensor")},
          extensionNamespace}},
    };
    return types;
}

// The concrete types an abstract one may stand for through xsi:type.
inline QStringList concreteTypesOf(const QString& abstractType)
{
    // Both concrete types need a row in the table, since checkNode looks up whichever of them the
    // document names.
    if (abstractType == QLatin1String("AbstractSource_t"))
        return {QStringLiteral("Device_t"), QStringLiteral("Application_t")};
    // An empty list tells checkNode that the type is not abstract and is to be used as declared.
    return {};
}

// Gives no value for text that is not a plain run of digits or that does not fit 64 bits; the
// narrower limits are the caller's business.
inline std::optional<qulonglong> unsignedValue(const QString& text)
{
    // The spelling is tested before the conversion, so what counts as a number does not depend on
    // what toULongLong tolerates. "+7" passes, while "-1", "7.0" and " 7" do not.
    static const QRegularExpression digits(QStringLiteral("^\\+?[0-9]+$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    // Digits alone are not enough: 18446744073709551616 is 2 to the power of 64, matches the
    // pattern and still fails here with ok false.
    const qulonglong value = text.toULongLong(&ok);
    return ok ? std::optional<qulonglong>(value) : std::nullopt;
}

// Reads the spellings of an XML Schema double, which differ from those of a C or Qt number in the
// special values.
inline std::optional<double> doubleValue(const QString& text)
{
    // "5.", ".5" and "1e3" match; "inf", "nan" and "1,5" do not, since the special values are
    // case-sensitive and the decimal sign is a point.
    static const QRegularExpression lexical(
        QStringLiteral("^([+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?|-?INF|NaN)$"));
    if (!lexical.match(text).hasMatch())
        return std::nullopt;
    if (text == QLatin1String("INF"))
        return std::numeric_limits<double>::infinity();
    if (text == QLatin1String("-INF"))
        return -std::numeric_limits<double>::infinity();
    bool ok = false;
    const double value = text.toDouble(&ok);
    // A number beyond the range of a double, such as 1e999, matches the pattern but comes back
    // with ok false and is turned down. NaN is accepted whatever ok says.
    return ok || text == QLatin1String("NaN") ? std::optional<double>(value) : std::nullopt;
}

// Empty when the text is a valid value of the simple type, else why not.
inline QString checkSimpleValue(const QString& type, const QString& text)
{
    // The helpers below share this function's text by reference and return its result directly.
    // Both values go into one arg call, so a percent sign with a digit in the document's text is
    // not taken for a placeholder.
    const auto inEnumeration = [&](const QStringList& values) {
        return values.contains(text) ? QString() : QStringLiteral("\"%1\" is none of %2").arg(text, values.join(u'/'));
    };
    // Both limits are inclusive. Text that is no number and a number out of range give the same
    // message, which quotes the text.
    const auto unsignedUpTo = [&](qulonglong minimum, qulonglong maximum) {
        const std::optional<qulonglong> value = unsignedValue(text);
        if (!value || *value < minimum || *value > maximum)
            return QStringLiteral("\"%1\" is not a whole number from %2 to %3").arg(text).arg(minimum).arg(maximum);
        return QString();
    };
    // Inclusive as well: for a latitude "90" and "-90.0" pass and "90.5" does not, nor does "INF".
    const auto doubleWithin = [&](double minimum, double maximum) {
        const std::optional<double> value = doubleValue(text);
        if (!value || *value < minimum || *value > maximum)
            return QStringLiteral("\"%1\" is not a number from %2 to %3").arg(text).arg(minimum).arg(maximum);
        return QString();
    };
    const auto isToken = [&] {
        // Words separated by single spaces: "Edge 530" passes; an empty text, a leading space or
        // two spaces in a row do not.
        static const QRegularExpression token(QStringLiteral("^[^\\s]+( [^\\s]+)*$"));
        return token.match(text).hasMatch();
    };

    // From here on the first matching name decides. Free text has no rule, so an empty one passes
    // too.
    if (type == QLatin1String("xsd:string"))
        return QString();
    if (type == QLatin1String("xsd:dateTime")) {
        // The fraction of a second and the zone may be missing, but the T and the seconds may not:
        // "2024-05-01T08:30:00.250Z" passes, "2024-05-01 08:30" does not.
        static const QRegularExpression dateTime(QStringLiteral(
            "^-?[0-9]{4,}-(0[1-9]|1[0-2])-(0[1-9]|[12][0-9]|3[01])T([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]"
            "(\\.[0-9]+)?(Z|[+-]([01][0-9]|2[0-3]):[0-5][0-9])?$"));
        return dateTime.match(text).hasMatch() ? QString() : QStringLiteral("\"%1\" is not a dateTime").arg(text);
    }
    if (type == QLatin1String("xsd:double"))
        return doubleValue(text) ? QString() : QStringLiteral("\"%1\" is not a double").arg(text);
    if (type == QLatin1String("xsd:unsignedShort"))
        return unsignedUpTo(0, 65535);
    if (type == QLatin1String("xsd:unsignedInt"))
        return unsignedUpTo(0, 4294967295ULL);
    // Zero is refused here, so a heart rate without a reading has to be left out of the document
    // instead of written as 0.
    if (type == QLatin1String("positiveByte"))
        return unsignedUpTo(1, 255);
    // Zero is allowed and 255 is not, the other way round from positiveByte above.
    if (type == QLatin1String("CadenceValue_t"))
        return unsignedUpTo(0, 254);
    if (type == QLatin1String("DegreesLatitude_t"))
        return doubleWithin(-90.0, 90.0);
    if (type == QLatin1String("DegreesLongitude_t"))
        return doubleWithin(-180.0, 180.0);
    if (type == QLatin1String("Sport_t"))
        return inEnumeration({QStringLiteral("Running"), QStringLiteral("Biking"), QStringLiteral("Other")});
    if (type == QLatin1String("Intensity_t"))
        return inEnumeration({QStringLiteral("Active"), QStringLiteral("Resting")});
    if (type == QLatin1String("TriggerMethod_t"))
        return inEnumeration({QStringLiteral("Manual"), QStringLiteral("Distance"), QStringLiteral("Location"),
                              QStringLiteral("Time"), QStringLiteral("HeartRate")});
    if (type == QLatin1String("SensorState_t"))
        return inEnumeration({QStringLiteral("Present"), QStringLiteral("Absent")});
    if (type == QLatin1String("BuildType_t"))
        return inEnumeration(
            {QStringLiteral("Internal"), QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Release")});
    if (type == QLatin1String("Token_t"))
        return isToken() ? QString() : QStringLiteral("\"%1\" is not a non-empty token").arg(text);
    // The length is counted on top of the token rule, so "en" passes while "eng" and two spaces
    // fail.
    if (type == QLatin1String("LangID_t"))
        return isToken() && text.size() == 2 ? QString() : QStringLiteral("\"%1\" is not a two-letter language").arg(text);
    if (type == QLatin1String("PartNumber_t")) {
        // Three, five and two characters, upper-case letters or digits, joined by hyphens:
        // "ABC-12345-X9" passes, "abc-12345-x9" does not.
        static const QRegularExpression partNumber(
            QStringLiteral("^[\\p{Lu}\\d]{3}-[\\p{Lu}\\d]{5}-[\\p{Lu}\\d]{2}$"));
        return partNumber.match(text).hasMatch() ? QString()
                                                 : QStringLiteral("\"%1\" is not a part number").arg(text);
    }
    // A name that matches nothing above is a failure, not a pass. A misspelt type in the table
    // therefore shows up as soon as a document uses it, and so does an empty element of a type
    // that has no row, such as Courses.
    return QStringLiteral("the type %1 is not checked here").arg(type);
}

// An element as read. The text gathers the character data directly inside it, in pieces if
// children stand between them, and leaves out the text of the children. A node owns its children,
// so dropping the root frees the tree.
struct Node {
    QString namespaceUri;
    QString name;
    QXmlStreamAttributes attributes;
    QString text;
    std::vector<std::unique_ptr<Node>> children;
};

// Builds the tree in one pass. On malformed input the error is set and the returned root may hold
// only the part read so far, so a caller has to look at the error first.
inline std::unique_ptr<Node> parse(const QString& document, QString& error)
{
    QXmlStreamReader reader(document);
    std::unique_ptr<Node> root;
    // The chain of elements not yet closed, innermost last. The pointers do not own; they stay
    // valid while vectors of children grow, because the nodes themselves sit on the heap.
    std::vector<Node*> open;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            auto node = std::make_unique<Node>();
            node->namespaceUri = reader.namespaceUri().toString();
            node->name = reader.name().toString();
            node->attributes = reader.attributes();
            // Taken before the move below empties the unique_ptr.
            Node* raw = node.get();
            if (open.empty())
                root = std::move(node);
            else
                open.back()->children.push_back(std::move(node));
            open.push_back(raw);
            break;
        }
        case QXmlStreamReader::EndElement:
            // The stack cannot be empty here: the reader reports an end only for an element it has
            // started, and a mismatched end tag is an error token instead.
            open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            // Added, not assigned, since the reader may deliver one element's text in several
            // pieces, for instance around a comment or a child.
            if (!open.empty())
                open.back()->text += reader.text();
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        error = QStringLiteral("not well-formed: %1").arg(reader.errorString());
    return root;
}

// Goes both ways: first that the required attributes are there with valid values, then that
// nothing stands beyond the permitted ones. The first loop also completes the list the second one
// needs.
inline QString checkAttributes(const Node& node, const ComplexType& type, const QString& path)
{
    QStringList allowed = type.optionalAttributes;
    for (const QString& required : type.requiredAttributes) {
        // "Sport=Sport_t" splits into the name "Sport" here and the simple type "Sport_t" in the
        // check below.
        const QString name = required.section(u'=', 0, 0);
        allowed << name;
        // Looked up without a namespace, so a prefixed attribute of the same local name does not
        // satisfy the requirement.
        if (!node.attributes.hasAttribute(QString(), name))
            return QStringLiteral("%1 lacks the attribute %2").arg(path, name);
        const QString problem =
            checkSimpleValue(required.section(u'=', 1), node.attributes.value(QString(), name).toString());
        if (!problem.isEmpty())
            return QStringLiteral("%1/@%2: %3").arg(path, name, problem);
    }
    for (const QXmlStreamAttribute& attribute : node.attributes) {
        // xsi:type and xsi:schemaLocation may stand on any element without being declared by its
        // type; checkNode reads xsi:type itself where it matters.
        if (attribute.namespaceUri() == instanceNamespace)
            continue;
        if (!attribute.namespaceUri().isEmpty() || !allowed.contains(attribute.name().toString()))
            return QStringLiteral("%1 has the attribute %2, which its type does not allow")
                .arg(path, attribute.qualifiedName().toString());
    }
    return QString();
}

// Declared ahead because checkExtensions and checkNode call each other.
inline QString checkNode(const Node& node, const QString& declaredType, const QString& path);

// Extensions_t takes any element; of those, the trackpoint extension is checked.
inline QString checkExtensions(const Node& node, const QString& path)
{
    for (const auto& child : node.children) {
        const QString childPath = path + u'/' + child->name;
        // Name and namespace must both fit: a TPX in the TCX namespace is reported as unchecked by
        // the branch below.
        if (child->namespaceUri == extensionNamespace && child->name == QLatin1String("TPX")) {
            const QString problem = checkNode(*child, QStringLiteral("ActivityTrackpointExtension_t"), childPath);
            if (!problem.isEmpty())
                return problem;
        } else {
            return QStringLiteral("%1 in %2 is not checked here").arg(childPath, child->namespaceUri);
        }
    }
    return QString();
}

// Resolves the type in stages: extensions go their own way, an abstract type is replaced by the
// concrete one the document names, and what then has no row in the table is treated as simple. The
// path is carried along only for the messages.
inline QString checkNode(const Node& node, const QString& declaredType, const QString& path)
{
    // Comes first because Extensions_t has no row; further down it would be reported as an
    // unchecked type.
    if (declaredType == QLatin1String("Extensions_t"))
        return checkExtensions(node, path);

    QString type = declaredType;
    const QStringList concrete = concreteTypesOf(declaredType);
    if (!concrete.isEmpty()) {
        const QString given = node.attributes.value(instanceNamespace, QStringLiteral("type")).toString();
        // An unprefixed type name resolves in the default namespace, which is the TCX one.
        if (!concrete.contains(given))
            return QStringLiteral("%1 is of the abstract type %2 and needs an xsi:type of %3, not \"%4\"")
                .arg(path, declaredType, concrete.join(u'/'), given);
        type = given;
    }

    const auto found = complexTypes().constFind(type);
    // No row means simple or unknown. Children rule out a simple type, so they are reported before
    // the text is looked at; checkSimpleValue then tells a simple type from an unknown one.
    if (found == complexTypes().constEnd()) {
        if (!node.children.empty())
            return QStringLiteral("%1 holds elements, but its type %2 is simple or not checked here").arg(path, type);
        // The text goes in untrimmed, so a number written with a space in front of it fails.
        const QString problem = checkSimpleValue(type, node.text);
        return problem.isEmpty() ? QString() : QStringLiteral("%1: %2").arg(path, problem);
    }
    const ComplexType& complex = found.value();
    // Trimmed, because the line breaks and indentation between child elements arrive as text too.
    if (!node.text.trimmed().isEmpty())
        return QStringLiteral("%1 holds text \"%2\"").arg(path, node.text.trimmed());
    const QString attributeProblem = checkAttributes(node, complex, path);
    if (!attributeProblem.isEmpty())
        return attributeProblem;

    // One index runs through the children while the particles pass by, each taking as many
    // matching children as it may. No backtracking is needed, since the names in a sequence
    // differ.
    std::size_t next = 0;
    for (const Particle& particle : complex.sequence) {
        int count = 0;
        while (next < node.children.size() && count < particle.maxOccurs) {
            const Node& child = *node.children[next];
            // Not an error yet: the child may belong to a later particle, and whether this one got
            // enough is decided after the loop.
            if (child.name != particle.name || child.namespaceUri != complex.childNamespace)
                break;
            const QString problem = checkNode(child, particle.type, path + u'/' + child.name);
            if (!problem.isEmpty())
                return problem;
            ++next;
            ++count;
        }
        // Example: in a lap with TriggerMethod before Intensity, the Intensity particle meets
        // TriggerMethod, counts 0 of at least 1 and reports that the lap lacks Intensity where
        // TriggerMethod stands.
        if (count < particle.minOccurs) {
            const QString standing =
                next < node.children.size() ? QStringLiteral("%1 stands").arg(node.children[next]->name)
                                            : QStringLiteral("the element ends");
            return QStringLiteral("%1 lacks %2 where %3").arg(path, particle.name, standing);
        }
    }
    // What no particle took is misplaced, surplus or unknown. In a trackpoint with Time,
    // AltitudeMeters, Position, the Position particle has passed by before the altitude is taken,
    // so Position is left over and named here.
    if (next < node.children.size())
        return QStringLiteral("%1/%2 is out of the order of %3 or not part of it")
            .arg(path, node.children[next]->name, type);
    return QString();
}

} // namespace tcxschema

inline QString checkTcxSchema(const QString& document)
{
    QString error;
    const std::unique_ptr<tcxschema::Node> root = tcxschema::parse(document, error);
    // Asked before the root, because a document that breaks off halfway leaves a partial tree
    // behind.
    if (!error.isEmpty())
        return error;
    if (!root)
        return QStringLiteral("no root element");
    // The root has no parent whose sequence could vouch for its name and namespace, so both are
    // compared here.
    if (root->name != QLatin1String("TrainingCenterDatabase") || root->namespaceUri != tcxschema::tcxNamespace)
        return QStringLiteral("the root is {%1}%2").arg(root->namespaceUri, root->name);
    return tcxschema::checkNode(*root, QStringLiteral("TrainingCenterDatabase_t"), QStringLiteral("/TrainingCenterDatabase"));
}

} // namespace velorin::test
