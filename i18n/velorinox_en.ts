<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CatalogBackends</name>
    <message numerus="yes">
        <source>+%n new</source>
        <translation>
            <numerusform>+%n new</numerusform>
            <numerusform>+%n new</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CatalogCard</name>
    <message numerus="yes">
        <source>%n ride(s)</source>
        <extracomment>How often all riders together have ridden the route, on the card&apos;s statistics line.</extracomment>
        <translation>
            <numerusform>%n ride</numerusform>
            <numerusform>%n rides</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CatalogFilterBar</name>
    <message numerus="yes">
        <source>%n rides found</source>
        <extracomment>The count of rides the filters let through. English keeps &quot;rides&quot; after 1 as well.</extracomment>
        <translation>
            <numerusform>%n rides found</numerusform>
            <numerusform>%n rides found</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CatalogPage</name>
    <message numerus="yes">
        <source>Try widening the elevation, difficulty, or distance ranges, or clear the search box to see all %n available ride(s).</source>
        <translation>
            <numerusform>Try widening the elevation, difficulty, or distance ranges, or clear the search box to see the %n available ride.</numerusform>
            <numerusform>Try widening the elevation, difficulty, or distance ranges, or clear the search box to see all %n available rides.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You have %n local video(s), but none match your current filters. Try widening the search criteria.</source>
        <translation>
            <numerusform>You have %n local video, but it doesn&apos;t match your current filters. Try widening the search criteria.</numerusform>
            <numerusform>You have %n local videos, but none match your current filters. Try widening the search criteria.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChallengeView</name>
    <message numerus="yes">
        <source>%n ride(s)</source>
        <translation>
            <numerusform>%n ride</numerusform>
            <numerusform>%n rides</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) left</source>
        <translation>
            <numerusform>%n day left</numerusform>
            <numerusform>%n days left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>of %n ride(s)</source>
        <translation>
            <numerusform>of %n ride</numerusform>
            <numerusform>of %n rides</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 to go in %n day(s)</source>
        <translation>
            <numerusform>%1 to go in %n day</numerusform>
            <numerusform>%1 to go in %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rider(s)</source>
        <translation>
            <numerusform>%n rider</numerusform>
            <numerusform>%n riders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>top %1 · %n rider(s)</source>
        <translation>
            <numerusform>top %1 · %n rider</numerusform>
            <numerusform>top %1 · %n riders</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChallengesPage</name>
    <message numerus="yes">
        <source>%n day(s) left</source>
        <translation>
            <numerusform>%n day left</numerusform>
            <numerusform>%n days left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n ride(s)</source>
        <translation>
            <numerusform>%1 / %n ride</numerusform>
            <numerusform>%1 / %n rides</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EndRunDialog</name>
    <message numerus="yes">
        <source>Ring(s) · %1</source>
        <extracomment>Beside the count of Rings the ride earned (&quot;+1&quot;), the size of the ride (&quot;Short&quot;); the word follows the count.</extracomment>
        <translation>
            <numerusform>Ring · %1</numerusform>
            <numerusform>Rings · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HomeBackend</name>
    <message numerus="yes">
        <source>%1 Ring(s)</source>
        <extracomment>The rings a recent ride earned, on its home card; %1 is the count with digit grouping.</extracomment>
        <translation>
            <numerusform>%1 Ring</numerusform>
            <numerusform>%1 Rings</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message numerus="yes">
        <source>&lt;b&gt;%1&lt;/b&gt; Ring(s) to the next star</source>
        <extracomment>The rider level tile: Rings still needed for the next star; %1 is the count with digit grouping.</extracomment>
        <translation>
            <numerusform>&lt;b&gt;%1&lt;/b&gt; Ring to the next star</numerusform>
            <numerusform>&lt;b&gt;%1&lt;/b&gt; Rings to the next star</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This week: %1 Ring(s)</source>
        <extracomment>The rider level tile: Rings earned this week; %1 is the count with digit grouping.</extracomment>
        <translation>
            <numerusform>This week: %1 Ring</numerusform>
            <numerusform>This week: %1 Rings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At your recent pace: %1 in about %n ride(s)</source>
        <extracomment>%1 is the next level&apos;s name.</extracomment>
        <translation>
            <numerusform>At your recent pace: %1 in about %n ride</numerusform>
            <numerusform>At your recent pace: %1 in about %n rides</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At your recent pace: %1 in about %n week(s)</source>
        <extracomment>%1 is the next level&apos;s name.</extracomment>
        <translation>
            <numerusform>At your recent pace: %1 in about %n week</numerusform>
            <numerusform>At your recent pace: %1 in about %n weeks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At your recent pace: %1 in about %n month(s)</source>
        <extracomment>%1 is the next level&apos;s name.</extracomment>
        <translation>
            <numerusform>At your recent pace: %1 in about %n month</numerusform>
            <numerusform>At your recent pace: %1 in about %n months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n ride(s)</source>
        <translation>
            <numerusform>%1 of %n ride</numerusform>
            <numerusform>%1 of %n rides</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) left</source>
        <translation>
            <numerusform>%n day left</numerusform>
            <numerusform>%n days left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rider(s) online</source>
        <translation>
            <numerusform>%n rider online</numerusform>
            <numerusform>%n riders online</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n riding now</source>
        <translation>
            <numerusform>%n riding now</numerusform>
            <numerusform>%n riding now</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;font size=&quot;5&quot; color=&quot;%4&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; of %2 ride(s) completed · &lt;b&gt;%3%&lt;/b&gt;</source>
        <translation>
            <numerusform>&lt;font size=&quot;5&quot; color=&quot;%4&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; of %2 ride completed · &lt;b&gt;%3%&lt;/b&gt;</numerusform>
            <numerusform>&lt;font size=&quot;5&quot; color=&quot;%4&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; of %2 rides completed · &lt;b&gt;%3%&lt;/b&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n session(s) done</source>
        <translation>
            <numerusform>%1 of %n session done</numerusform>
            <numerusform>%1 of %n sessions done</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n scheduled ride(s)</source>
        <translation>
            <numerusform>%n scheduled ride</numerusform>
            <numerusform>All %n scheduled rides</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <source>&lt;b&gt;%1&lt;/b&gt; has not connected for the last %n ride(s), while your other sensors have.&lt;br&gt;&lt;br&gt;That usually means it has a flat battery, is out of range or switched off, or is a sensor you no longer use.</source>
        <translation>
            <numerusform>&lt;b&gt;%1&lt;/b&gt; has not connected for the last %n ride, while your other sensors have.&lt;br&gt;&lt;br&gt;That usually means it has a flat battery, is out of range or switched off, or is a sensor you no longer use.</numerusform>
            <numerusform>&lt;b&gt;%1&lt;/b&gt; has not connected for the last %n rides, while your other sensors have.&lt;br&gt;&lt;br&gt;That usually means it has a flat battery, is out of range or switched off, or is a sensor you no longer use.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You have %n unfinished video download(s), do you want to continue downloading?</source>
        <translation>
            <numerusform>You have %n unfinished video download, do you want to continue downloading?</numerusform>
            <numerusform>You have %n unfinished video downloads, do you want to continue downloading?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QueueSummaryDialog</name>
    <message numerus="yes">
        <source>%n ride(s) completed — each saved separately.</source>
        <extracomment>The queue summary&apos;s subtitle; %n is the number of saved segments of the queue.</extracomment>
        <translation>
            <numerusform>%n ride completed — each saved separately.</numerusform>
            <numerusform>%n rides completed — each saved separately.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ride(s) saved separately.</source>
        <extracomment>The queue summary&apos;s subtitle when some segments were not saved; %n is the number that were.</extracomment>
        <translation>
            <numerusform>%n ride saved separately.</numerusform>
            <numerusform>%n rides saved separately.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ride(s) could not be saved.</source>
        <extracomment>The queue summary&apos;s subtitle; %n is the number of segments of the queue whose save failed.</extracomment>
        <translation>
            <numerusform>%n ride could not be saved.</numerusform>
            <numerusform>%n rides could not be saved.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordedCompetitorsTable</name>
    <message numerus="yes">
        <source>(%n selected)</source>
        <translation>
            <numerusform>(%n selected)</numerusform>
            <numerusform>(%n selected)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick up to %n activities to race against: your own rides and other riders&apos;.</source>
        <translation>
            <numerusform>Pick up to %n activity to race against: your own rides and other riders&apos;.</numerusform>
            <numerusform>Pick up to %n activities to race against: your own rides and other riders&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 selected</source>
        <translation>
            <numerusform>%n of %1 selected</numerusform>
            <numerusform>%n of %1 selected</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StravaDescription</name>
    <message numerus="yes">
        <source>%1 Ring(s)</source>
        <translation>
            <numerusform>%1 Ring</numerusform>
            <numerusform>%1 Rings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>+%1 Ring(s)</source>
        <translation>
            <numerusform>+%1 Ring</numerusform>
            <numerusform>+%1 Rings</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrainingPage</name>
    <message numerus="yes">
        <source>%1 of %n session(s) done</source>
        <translation>
            <numerusform>%1 of %n session done</numerusform>
            <numerusform>%1 of %n sessions done</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missed</source>
        <translation>
            <numerusform>%n missed</numerusform>
            <numerusform>%n missed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n skipped</numerusform>
            <numerusform>%n skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n session(s) done. Great work -- ready for the next one?</source>
        <translation>
            <numerusform>%1 of %n session done. Great work -- ready for the next one?</numerusform>
            <numerusform>%1 of %n sessions done. Great work -- ready for the next one?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 ride(s) / week</source>
        <translation>
            <numerusform>%1 ride / week</numerusform>
            <numerusform>%1 rides / week</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 week(s)</source>
        <translation>
            <numerusform>%1 week</numerusform>
            <numerusform>%1 weeks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick at least %n. New days move your upcoming sessions, starting today.</source>
        <translation>
            <numerusform>Pick at least %n. New days move your upcoming sessions, starting today.</numerusform>
            <numerusform>Pick at least %n. New days move your upcoming sessions, starting today.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n done</source>
        <translation>
            <numerusform>%1 of %n done</numerusform>
            <numerusform>%1 of %n done</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ride(s)</source>
        <translation>
            <numerusform>%n ride</numerusform>
            <numerusform>%n rides</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrainingPlanView</name>
    <message numerus="yes">
        <source>Training days · pick at least %n</source>
        <translation>
            <numerusform>Training days · pick at least %n</numerusform>
            <numerusform>Training days · pick at least %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrainingWorkoutsPane</name>
    <message numerus="yes">
        <source>%n workout(s)</source>
        <translation>
            <numerusform>%n workout</numerusform>
            <numerusform>%n workouts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 workout(s)</source>
        <translation>
            <numerusform>%1 workout</numerusform>
            <numerusform>%1 workouts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::BleScanDialogBackend</name>
    <message numerus="yes">
        <source>Scan finished — %n device(s).</source>
        <translation>
            <numerusform>Scan finished — %n device.</numerusform>
            <numerusform>Scan finished — %n devices.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::SensorsPaneBackend</name>
    <message numerus="yes">
        <source>%1 — %2 — has not connected for the last %n ride(s), while your other sensors have. Velorinox keeps looking for it every time you ride.</source>
        <translation>
            <numerusform>%1 — %2 — has not connected for the last %n ride, while your other sensors have. Velorinox keeps looking for it every time you ride.</numerusform>
            <numerusform>%1 — %2 — has not connected for the last %n rides, while your other sensors have. Velorinox keeps looking for it every time you ride.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::TrainingBackend</name>
    <message numerus="yes">
        <source>%1 ride(s) · %2 · TSS %3</source>
        <translation>
            <numerusform>%1 ride · %2 · TSS %3</numerusform>
            <numerusform>%1 rides · %2 · TSS %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick at least %n training day(s) -- the busiest week has %n ride(s).</source>
        <translation>
            <numerusform>Pick at least %n training day -- the busiest week has %n ride.</numerusform>
            <numerusform>Pick at least %n training days -- the busiest week has %n rides.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick at least %n training day(s) -- a week ahead has %n ride(s).</source>
        <translation>
            <numerusform>Pick at least %n training day -- a week ahead has %n ride.</numerusform>
            <numerusform>Pick at least %n training days -- a week ahead has %n rides.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::VideoDetailsBackend</name>
    <message numerus="yes">
        <source>Your account can keep up to %n downloaded ride(s). Delete one of these to download another:&lt;br&gt;&lt;ul&gt;%3&lt;/ul&gt;</source>
        <translation>
            <numerusform>Your account can keep up to %n downloaded ride. Delete one of these to download another:&lt;br&gt;&lt;ul&gt;%3&lt;/ul&gt;</numerusform>
            <numerusform>Your account can keep up to %n downloaded rides. Delete one of these to download another:&lt;br&gt;&lt;ul&gt;%3&lt;/ul&gt;</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::VideosPaneBackend</name>
    <message numerus="yes">
        <source>Download location changed. %n downloaded ride(s) moved.</source>
        <translation>
            <numerusform>Download location changed. %n downloaded ride moved.</numerusform>
            <numerusform>Download location changed. %n downloaded rides moved.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velorin::maingui::MainWindow</name>
    <message numerus="yes">
        <source>%n of your rides join end to end, so you will ride them as one continuous route.</source>
        <translation>
            <numerusform>%n of your rides join end to end, so you will ride them as one continuous route.</numerusform>
            <numerusform>%n of your rides join end to end, so you will ride them as one continuous route.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of your rides join end to end in several groups, so you will ride each group as one continuous route.</source>
        <translation>
            <numerusform>%n of your rides join end to end in several groups, so you will ride each group as one continuous route.</numerusform>
            <numerusform>%n of your rides join end to end in several groups, so you will ride each group as one continuous route.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velorin::util::LogUploader</name>
    <message numerus="yes">
        <source>Log upload partially failed (%n of %1 succeeded): %2</source>
        <translation>
            <numerusform>Log upload partially failed (%n of %1 succeeded): %2</numerusform>
            <numerusform>Log upload partially failed (%n of %1 succeeded): %2</numerusform>
        </translation>
    </message>
</context>
</TS>
