/*
 * Tests the notices a start may bring: the cloud folder warning, the stale sensor offer, upload
 * results, unfinished downloads, a recovered ride and a failed web import. Each test calls one
 * free function with no parent window, while a Boxes object stands in for the rider: it records
 * each box that is opened and returns the next scripted answer. The tests then compare the
 * recorded title, text and buttons, and what the function returned, stored or called back. A Boxes
 * object therefore has to exist before the function under test runs.
 */
#include "app/startupnotices.h"

#include "app/translations.h"
#include "core/messagedialogs.h"
#include "core/velorinsettings.h"
#include "model/activitysummary.h"
#include "model/predownload.h"
#include "tests/support/generatedroute.h"
#include "tests/support/logcapture.h"
#include "tests/support/tempenvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>
#include <QUrl>

using velorin::test::LogCapture;
using velorin::test::TempEnvironment;
namespace maingui = velorin::maingui;
namespace ble = velorin::ble;
using velorin::ant::AntSensorType;

namespace {

// Opens every box to the responder, records it and answers from a script.
struct Boxes {
    // Boxes in the order they were opened, so first() is the notice itself and at(1) a follow-up
    // to it.
    QList<MessageDialogs::OpenBox> shown;
    // Taken from the front, one for each box; an entry without a value stands for a box closed
    // without a button.
    QList<std::optional<int>> answers;

    Boxes()
    {
        // The responder captures this, so the object must stay where it was built. The destructor
        // takes the responder away again before the lists are gone.
        MessageDialogs::setResponder([this](const MessageDialogs::OpenBox& box) -> std::optional<int> {
            shown.append(box);
            // With the script used up, the box is answered with OK, so tests of plain notices need
            // no answers at all.
            return answers.isEmpty() ? std::optional<int>(int(QMessageBox::Ok)) : answers.takeFirst();
        });
    }
    ~Boxes() { MessageDialogs::setResponder({}); }
};

ble::StaleBleSensor staleSensor(AntSensorType kind, QString kindName, QString name, QString address)
{
    ble::StaleBleSensor sensor;
    sensor.kind = kind;
    sensor.kindName = std::move(kindName);
    sensor.bleName = std::move(name);
    sensor.bleAddress = std::move(address);
    // The offer's text repeats this number: staleSensorAnswers expects "has not connected for the
    // last 12 rides".
    sensor.failedSessions = 12;
    return sensor;
}

} // namespace

class TestStartupNotices : public QObject {
    Q_OBJECT
private slots:
    // The counted texts take their English forms from the program's catalogue, as in the program.
    void initTestCase()
    {
        velorin::maingui::installTranslations(*QCoreApplication::instance(), QStringLiteral("en"));
    }
    void cloudProvider_data()
    {
        QTest::addColumn<QString>("path"); // below the temporary root; "" for an empty path
        QTest::addColumn<QString>("provider");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("plain folder") << "Documents/Velo-Rin"
                                      << "";
        // cloudProvider creates none of these folders, so the service has to be found from the
        // text of the path, before a first download has made the folder.
        QTest::newRow("missing OneDrive folder") << "OneDrive/Velo-Rin/Download"
                                                 << "OneDrive";
        QTest::newRow("lower case") << "onedrive - Work/Velo-Rin"
                                    << "OneDrive";
        QTest::newRow("iCloud") << "Library/Mobile Documents/com~apple~CloudDocs/Velo-Rin"
                                << "iCloud";
        QTest::newRow("Dropbox") << "Dropbox/Velo-Rin"
                                 << "Dropbox";
        QTest::newRow("Google Drive") << "Google Drive/My Drive/Velo-Rin"
                                      << "Google Drive";
        QTest::newRow("Box") << "Box Sync/Velo-Rin"
                             << "Box";
        // A service without a name of its own in the result still counts as synced, through the
        // CloudStorage folder above it, and gets a general wording that fits into the warning's
        // sentence.
        QTest::newRow("other cloud") << "Library/CloudStorage/pCloud/Velo-Rin"
                                     << "a cloud service";
        // Dropbox comes first in the path, yet OneDrive is expected: the order in which the
        // services are tried decides, not their place in the path.
        QTest::newRow("first in order wins") << "Dropbox/OneDrive/Velo-Rin"
                                             << "OneDrive";
        // The backslashes have to count as separators on every platform the test runs on, or the
        // whole of x\Dropbox\Velo-Rin would be one plain folder name.
        QTest::newRow("Windows separators") << "x\\Dropbox\\Velo-Rin"
                                            << "Dropbox";
    }
    void cloudProvider()
    {
        QFETCH(QString, path);
        QFETCH(QString, provider);
        TempEnvironment env;
        // An empty row stays an empty string; joined to the root it would test the temporary
        // folder instead of the case without a path.
        const QString full = path.isEmpty() ? QString() : env.root() + QLatin1Char('/') + path;
        QCOMPARE(maingui::cloudSyncProviderForPath(full), provider);
    }

    void cloudProviderFollowsLinksOfExistingParent()
    {
        // A plain-named link into a synced folder: only the canonical form shows the service.
        TempEnvironment env;
        // The link's target has to exist, as a link can be resolved only on disk. In the path
        // asked for below, Download/not-yet is missing, so the lookup must climb to
        // ridedata/Velo-Rin, which resolves to Dropbox/Velo-Rin.
        QVERIFY(QDir(env.root()).mkpath("Dropbox/Velo-Rin"));
        QVERIFY(QFile::link(env.root() + "/Dropbox", env.root() + "/ridedata"));
        QCOMPARE(maingui::cloudSyncProviderForPath(env.root() + "/ridedata/Velo-Rin/Download/not-yet"),
            QStringLiteral("Dropbox"));
        // The counterpart: with no link on the way the answer is empty, which also shows that the
        // temporary root itself does not pass for a synced folder.
        QCOMPARE(maingui::cloudSyncProviderForPath(env.root() + "/plain/Velo-Rin"), QString());
    }

    // The download folder is plain and the data folder synced, so this covers the second of the
    // two paths, the text of the box, and the stored flag that keeps the warning to one showing.
    void cloudWarningNamesDataFolderOnce()
    {
        TempEnvironment env;
        VelorinSettings settings;
        Boxes boxes;
        LogCapture log;
        const QString download = env.root() + "/Videos/Download";
        // The angle brackets and the ampersand are there to be escaped: the warning is HTML, and
        // an unescaped "<Rider & Co>" would be taken for a tag and vanish from the path.
        const QString data = env.root() + "/<Rider & Co>/Dropbox/Velo-Rin";
        // The return value tells whether a box was shown; the same call sets the flag in the
        // settings that makes the second call below return false.
        QVERIFY(maingui::maybeWarnAboutCloudSyncedDataFolder(nullptr, settings, download, data));
        QCOMPARE(boxes.shown.size(), 1);
        const MessageDialogs::OpenBox& box = boxes.shown.first();
        QCOMPARE(box.title, QStringLiteral("Your Velorinox folder is cloud-synced"));
        QCOMPARE(box.icon, velorin::ui::Icon::Information);
        QVERIFY(box.text.startsWith("Velorinox's ride data and downloaded videos are in a folder that <b>Dropbox</b> "
                                    "syncs to the cloud:<br><i>"
            + data.toHtmlEscaped() + "</i><br><br>"));
        QVERIFY(!box.text.contains("<Rider"));
        QVERIFY(box.text.endsWith("or excluding it from Dropbox sync."));
        QVERIFY(settings.cloudSyncedDataFolderWarningShown());
        QVERIFY(log.contains(
            QtInfoMsg, "velorinox.gui", "Data/download folder is inside a cloud-synced location (Dropbox):"));

        // Never again, though the folder is still synced.
        QVERIFY(!maingui::maybeWarnAboutCloudSyncedDataFolder(nullptr, settings, download, data));
        QCOMPARE(boxes.shown.size(), 1);
    }

    // Both folders are synced, by different services. A single box comes, and it names the service
    // and the path of the download folder.
    void cloudWarningPrefersDownloadFolder()
    {
        TempEnvironment env;
        VelorinSettings settings;
        Boxes boxes;
        QVERIFY(maingui::maybeWarnAboutCloudSyncedDataFolder(
            nullptr, settings, env.root() + "/OneDrive/Download", env.root() + "/Dropbox/Velo-Rin"));
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY(boxes.shown.first().text.contains("<b>OneDrive</b>"));
        QVERIFY(boxes.shown.first().text.contains(env.root() + "/OneDrive/Download"));
    }

    void noCloudNoWarning()
    {
        TempEnvironment env;
        VelorinSettings settings;
        Boxes boxes;
        QVERIFY(!maingui::maybeWarnAboutCloudSyncedDataFolder(
            nullptr, settings, env.root() + "/Download", env.root() + "/Velo-Rin"));
        QVERIFY(boxes.shown.isEmpty());
        // Without a warning the flag stays unset, so the one showing is not used up by a start
        // with plain folders.
        QVERIFY(!settings.cloudSyncedDataFolderWarningShown());
    }

    // Each row gives the rider's answer and what the removal callback reports, then what must
    // follow: the returned choice as a number, the number of removal calls, the title of the
    // second box (empty for none), and whether this sensor is silenced for good.
    void staleSensorAnswers_data()
    {
        using Removal = ble::StaleSensorRemoval;
        QTest::addColumn<std::optional<int>>("answer");
        QTest::addColumn<Removal>("removal");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("removals");
        QTest::addColumn<QString>("told");
        QTest::addColumn<bool>("neverRemind");
        QTest::newRow("remove") << std::optional<int>(1) << Removal::Removed << 1 << 1 << "Sensor removed" << false;
        // The sensor is gone for this session though the file could not be written, so the list is
        // reloaded as after a full removal, but the second box is a warning.
        QTest::newRow("removed until Velorinox closes")
            << std::optional<int>(1) << Removal::RemovedNotSaved << 1 << 1 << "Sensor configuration not saved" << false;
        // The callback is called, yet nothing changed, so neither a reload nor a second box
        // follows; the returned choice is still 1, what the rider asked for.
        QTest::newRow("remove fails silently")
            << std::optional<int>(1) << Removal::NothingRemoved << 1 << 1 << QString() << false;
        QTest::newRow("not now") << std::optional<int>(2) << Removal::Removed << 2 << 0 << QString() << false;
        // A box closed without a button counts as "Not now": choice 2, nothing removed, and the
        // offer may come again.
        QTest::newRow("closed") << std::optional<int>() << Removal::Removed << 2 << 0 << QString() << false;
        QTest::newRow("never remind") << std::optional<int>(3) << Removal::Removed << 3 << 0 << QString() << true;
    }
    void staleSensorAnswers()
    {
        QFETCH(std::optional<int>, answer);
        QFETCH(ble::StaleSensorRemoval, removal);
        QFETCH(int, result);
        QFETCH(int, removals);
        QFETCH(QString, told);
        QFETCH(bool, neverRemind);
        TempEnvironment env;
        Boxes shown;
        // One answer, for the offer. The box that reports the outcome takes the default OK from
        // Boxes.
        shown.answers = { answer };
        // Two sensors, so that the checks can tell the first from the rest; the first one's name
        // is markup that must come out escaped.
        const std::vector<ble::StaleBleSensor> stale { staleSensor(AntSensorType::HeartRate, "Heart rate",
                                                           "<img src=x> HRM", "AA:BB:CC:00:11:22"),
            staleSensor(AntSensorType::Power, "Power", "Pedals", "DD:EE:FF:00:11:22") };
        QList<AntSensorType> removed;
        int reloads = 0;
        const auto got = maingui::maybeOfferToRemoveStaleSensors(
            nullptr, stale,
            [&](AntSensorType kind) {
                removed.append(kind);
                return removal;
            },
            [&] { ++reloads; });
        QVERIFY(got.has_value());
        QCOMPARE(int(*got), result);
        QCOMPARE(int(removed.size()), removals);
        if (removals)
            QCOMPARE(removed.first(), AntSensorType::HeartRate);
        // A reload and a second box go together: both follow a removal that took effect, saved or
        // not, and both stay away otherwise.
        QCOMPARE(reloads, told.isEmpty() ? 0 : 1);
        QCOMPARE(int(shown.shown.size()), told.isEmpty() ? 1 : 2);

        // Only the first stale sensor is offered, its radio name escaped.
        const MessageDialogs::OpenBox& offer = shown.shown.first();
        QCOMPARE(offer.title, QStringLiteral("A sensor is not connecting"));
        QCOMPARE(offer.icon, velorin::ui::Icon::Question);
        QVERIFY(offer.text.startsWith("<b>Heart rate</b> has not connected for the last 12 rides"));
        QVERIFY(offer.informativeText.startsWith("&lt;img src=x&gt; HRM (AA:BB:CC:00:11:22)<br><br>"));
        QStringList buttons;
        // Stays -1 if no button is marked as default, which then fails the comparison with 2.
        int defaultValue = -1;
        for (const QVariant& button : offer.buttons) {
            const QVariantMap map = button.toMap();
            buttons.append(map.value("text").toString() + "=" + map.value("value").toString());
            if (map.value("isDefault").toBool())
                defaultValue = map.value("value").toInt();
        }
        QCOMPARE(buttons, (QStringList { "Remove it=1", "Not now=2", "Never remind me=3" }));
        // Enter and Escape both mean "Not now", so a hasty key press neither removes a sensor nor
        // silences the reminder.
        QCOMPARE(defaultValue, 2);
        QCOMPARE(offer.escapeValue, 2);
        if (!told.isEmpty())
            QCOMPARE(shown.shown.at(1).title, told);
        if (removal == ble::StaleSensorRemoval::Removed && !told.isEmpty()) {
            QCOMPARE(shown.shown.at(1).text,
                QStringLiteral("<b>Heart rate</b> has been removed from your sensor configuration.<br><br>"
                               "You can pair it again at any time from <a href=\"velorinox:settings/"
                               "sensors\">Settings → Sensors</a>."));
        }
        if (removal == ble::StaleSensorRemoval::RemovedNotSaved) {
            const MessageDialogs::OpenBox& warning = shown.shown.at(1);
            QCOMPARE(warning.icon, velorin::ui::Icon::Warning);
            QVERIFY2(warning.text.startsWith("Your sensor configuration could not be saved to " + QSettings().fileName()),
                qPrintable(warning.text));
        }
        QSettings store;
        // The choice is stored by the sensor's address, so silencing the first sensor leaves
        // reminders for the second one on, as the next line checks.
        QCOMPARE(SensorHealthSettings::neverRemind(store, "AA:BB:CC:00:11:22"), neverRemind);
        QVERIFY(!SensorHealthSettings::neverRemind(store, "DD:EE:FF:00:11:22"));
    }

    void noStaleSensorNoOffer()
    {
        Boxes boxes;
        // With no stale sensor the function returns no choice at all, which callers can tell from
        // "Not now"; the callbacks are empty as there is nothing to call them for.
        QVERIFY(!maingui::maybeOfferToRemoveStaleSensors(nullptr, {}, {}, {}).has_value());
        QVERIFY(boxes.shown.isEmpty());
    }

    void retriedUploadsListEscapedNames()
    {
        Boxes boxes;
        // An empty list is the ordinary case of a start with nothing retried, and must pass
        // without a box.
        maingui::showRetriedUploadsFinished(nullptr, {});
        QVERIFY(boxes.shown.isEmpty());
        ActivitySummary first;
        first.setRideName("Col <b>du</b> Galibier").setStartTime(QDateTime(QDate(2026, 3, 14), QTime(9, 0)));
        ActivitySummary second;
        second.setRideName("Ventoux & back").setStartTime(QDateTime(QDate(2026, 4, 2), QTime(18, 30)));
        maingui::showRetriedUploadsFinished(nullptr, { first, second });
        QCOMPARE(boxes.shown.size(), 1);
        const MessageDialogs::OpenBox& box = boxes.shown.first();
        QCOMPARE(box.title, QStringLiteral("Uploads completed"));
        QCOMPARE(box.text, QStringLiteral("Activities that failed to upload have now been uploaded"));
        // The line breaks and the 33 spaces are part of the expected text, which is compared
        // character by character. HTML folds such white space, so the rider does not see it.
        const QString indent = "\n" + QString(33, ' ');
        QCOMPARE(box.informativeText,
            indent + "Completed uploads:<br>" + indent + "<ul>" + indent + "<li>Col &lt;b&gt;du&lt;/b&gt; Galibier "
                + "ridden on " + QDate(2026, 3, 14).toString(Qt::TextDate) + ".</li><li>Ventoux &amp; back ridden on "
                + QDate(2026, 4, 2).toString(Qt::TextDate) + ".</li>" + indent + "</ul>" + indent);
    }

    // The notes depend on three facts: whether a third party's upload failed, whether a ride file
    // exists, and whether our own upload failed. A row lists them in this order, then the text
    // that must close the box.
    void uploadsGivenUpNotes_data()
    {
        QTest::addColumn<bool>("thirdParty");
        QTest::addColumn<bool>("hasFile");
        QTest::addColumn<bool>("velorin");
        QTest::addColumn<QString>("notes");
        const QString byHand
            = "The ride is saved in your Rides folder, so you can upload it by hand if you still want it there.";
        const QString noData = "This ride recorded no data, so there is nothing to upload.";
        const QString support
            = "For Velorinox, please contact support and include the ride file from your Rides folder.";
        QTest::newRow("Strava, no samples") << true << false << false << noData;
        // Both notes apply: the one on the third party comes first and a blank line parts it from
        // the one on support.
        QTest::newRow("Strava and ours, no samples") << true << false << true << noData + "\n\n" + support;
        QTest::newRow("Strava with file") << true << true << false << byHand;
        // There is a file here, but the hint on uploading by hand belongs to third parties, so
        // only the support note is left.
        QTest::newRow("ours only") << false << true << true << support;
    }
    void uploadsGivenUpNotes()
    {
        QFETCH(bool, thirdParty);
        QFETCH(bool, hasFile);
        QFETCH(bool, velorin);
        QFETCH(QString, notes);
        Boxes boxes;
        maingui::showUploadsGivenUp(nullptr, { "Strava: Alpe", "Strava: Stelvio" }, thirdParty, hasFile, velorin);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown.first().title, QStringLiteral("Upload stopped"));
        QCOMPARE(boxes.shown.first().text,
            "We tried three times and could not upload:\n\n  • Strava: Alpe\n  • Strava: Stelvio\n\n" + notes);
        // The list is built with line breaks and bullet characters, which hold their layout only
        // in a plain-text box.
        QVERIFY(!boxes.shown.first().richText);
    }

    void uploadsGivenUpShowsMarkupLiterally()
    {
        Boxes boxes;
        maingui::showUploadsGivenUp(nullptr, { "Strava: <b>Alpe</b> & <i>co" }, true, true, false);
        QCOMPARE(boxes.shown.size(), 1);
        // A plain-text box shows the name as written, never as markup.
        QVERIFY(!boxes.shown.first().richText);
        QVERIFY(boxes.shown.first().text.contains("  • Strava: <b>Alpe</b> & <i>co\n\n"));
    }

    void resumeUnfinishedDownloads_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QList<int>>("started");
        QTest::newRow("yes") << int(QMessageBox::Yes) << QList<int> { 1002, 1003 };
        QTest::newRow("no") << int(QMessageBox::No) << QList<int> {};
    }
    void resumeUnfinishedDownloads()
    {
        QFETCH(int, answer);
        QFETCH(QList<int>, started);
        Boxes boxes;
        boxes.answers = { answer };
        // The second value is the ride's id, which the lookup gets. Three entries are stored, and
        // the middle one no longer leads to a ride.
        const std::vector<velorin::model::PreDownload> unfinished { { 1, 1002, "Alpe", 11, false, "pc" },
            { 2, 777, "Gone", 12, false, "pc" }, { 3, 1003, "Ventoux", 13, false, "pc" } };
        QList<int> lookedUp;
        QList<int> startedIds;
        const bool resumed = maingui::offerToResumeUnfinishedDownloads(
            nullptr, unfinished,
            [&](int rideId) {
                lookedUp.append(rideId);
                // Ride 777 is no longer in the web catalogue.
                return rideId == 777 ? RealLifeVideo()
                                     : velorin::test::generatedRollingRoute(double(rideId - 1000) * 1000.0);
            },
            [&](const RealLifeVideo& ride) { startedIds.append(ride.id()); });
        QCOMPARE(resumed, answer == int(QMessageBox::Yes));
        // After Yes the lost ride 777 is passed over without stopping the list, so 1003 after it
        // still starts; after No nothing starts.
        QCOMPARE(startedIds, started);
        QCOMPARE(boxes.shown.size(), 1);
        const MessageDialogs::OpenBox& box = boxes.shown.first();
        QCOMPARE(box.title, QStringLiteral("Unfinished download(s)"));
        // The question counts the stored entries, 777 among them, so it says 3 although two
        // downloads can start.
        QCOMPARE(
            box.text, QStringLiteral("You have 3 unfinished video downloads, do you want to continue downloading?"));
        QCOMPARE(box.escapeValue, int(QMessageBox::No));
        for (const QVariant& button : box.buttons) {
            const QVariantMap map = button.toMap();
            // Yes is the one default button while Escape means No: Enter resumes, and closing the
            // box starts no download.
            QCOMPARE(map.value("isDefault").toBool(), map.value("value").toInt() == int(QMessageBox::Yes));
        }
    }

    void noUnfinishedDownloadsNoQuestion()
    {
        Boxes boxes;
        // No entries means no question and the same false as after No; the lookup and start
        // callbacks may be empty then.
        QVERIFY(!maingui::offerToResumeUnfinishedDownloads(nullptr, {}, {}, {}));
        QVERIFY(boxes.shown.isEmpty());
    }

    void recoveredRideOpensItsFolder_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opened");
        QTest::newRow("yes") << int(QMessageBox::Yes) << true;
        QTest::newRow("no") << int(QMessageBox::No) << false;
    }
    void recoveredRideOpensItsFolder()
    {
        QFETCH(int, answer);
        QFETCH(bool, opened);
        Boxes boxes;
        boxes.answers = { answer };
        QList<QUrl> urls;
        // The path need not exist, as only its text and its URL are used. Its folder name carries
        // characters that HTML escapes and a file URL must not.
        const QString path = "/home/rider/Documents/Velo-Rin/Rides & <Co>/recovered.tcx";
        maingui::showRecoveredRide(nullptr, path, [&](const QUrl& url) { urls.append(url); });
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown.first().title, QStringLiteral("Interrupted ride recovered"));
        QVERIFY(boxes.shown.first().text.contains(
            "<br><i>/home/rider/Documents/Velo-Rin/Rides &amp; &lt;Co&gt;/recovered.tcx</i><br>"));
        // What is opened is the folder around the file, built from the raw path; the escaped form
        // belongs to the box alone.
        QCOMPARE(urls,
            opened ? QList<QUrl> { QUrl::fromLocalFile("/home/rider/Documents/Velo-Rin/Rides & <Co>") }
                   : QList<QUrl> {});
    }

    // Code 0 outside a ride is the one case here that asks the rider. Code 1 and a running ride
    // both stay silent, and without a box there is no retry either.
    void webRidesImportFailed_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("rideActive");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<int>("retries");
        QTest::newRow("list failed, OK") << 0 << false << int(QMessageBox::Ok) << 1 << 1;
        QTest::newRow("list failed, Cancel") << 0 << false << int(QMessageBox::Cancel) << 1 << 0;
        QTest::newRow("not signed in") << 1 << false << int(QMessageBox::Ok) << 0 << 0;
        QTest::newRow("during a ride") << 0 << true << int(QMessageBox::Ok) << 0 << 0;
    }
    void webRidesImportFailed()
    {
        QFETCH(int, error);
        QFETCH(bool, rideActive);
        QFETCH(int, answer);
        QFETCH(int, boxes);
        QFETCH(int, retries);
        Boxes shown;
        shown.answers = { answer };
        QObject context;
        int retried = 0;
        // The context object has to live until processEvents below has run, so that a retry put
        // into the event loop is still delivered.
        maingui::showWebRidesImportFailed(nullptr, error, rideActive, &context, [&] { ++retried; });
        // The new import runs from the event loop, not inside the box's answer.
        QCOMPARE(retried, 0);
        QCoreApplication::processEvents();
        QCOMPARE(retried, retries);
        QCOMPARE(int(shown.shown.size()), boxes);
        if (boxes) {
            QCOMPARE(shown.shown.first().title, QStringLiteral("Unable to download web rides"));
            QCOMPARE(shown.shown.first().icon, velorin::ui::Icon::Warning);
            QCOMPARE(
                shown.shown.first().text, QStringLiteral("Press OK to try again or Cancel to only use local rides"));
        }
    }
};

QTEST_MAIN(TestStartupNotices)
#include "tst_startupnotices.moc"
