<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AddSensorConfigDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set a name for the configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANT+ USB Stick:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Trainer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; can also control your resistance. Use it as your Smart Trainer?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use as Smart Trainer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadence Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart Rate Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Override wheel size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tyre:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom circumference (mm):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed Power</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArticleView</name>
    <message>
        <source>Back to Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This article couldn&apos;t be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BalanceDialItem</name>
    <message>
        <source>L/R</source>
        <extracomment>Left/right pedal power balance on a dial; display space is tight, about three characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q AVG</source>
        <extracomment>The whole ride queue&apos;s average; display space is tight.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAP</source>
        <extracomment>This lap only; display space is tight, about three characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVG</source>
        <extracomment>The ride&apos;s average; display space is tight, about three characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BleScanDialog</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLE Sensor Diagnostic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠ &lt;b&gt;Diagnostic tool.&lt;/b&gt; It tests one BLE sensor at a time and &lt;b&gt;doesn&apos;t save it&lt;/b&gt; for your rides.&lt;br&gt;To pair sensors for riding, use &lt;b&gt;Save to Sensor Configuration…&lt;/b&gt; below, or close this and go to &lt;b&gt;Settings → Sensors → Create New Configuration (ANT+ / BLE)…&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off: shows only devices offering the selected Type, so TVs and phones stay hidden. On: shows every BLE device (for debugging).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to Sensor Configuration…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes this test and opens the sensor pairing dialog, which saves sensors for your rides.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power (W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed (km/h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel (rpm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elapsed (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trainer control (FTMS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERG mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Target Power (ERG)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIM mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Grade (SIM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogBackends</name>
    <message>
        <source>⟳ syncing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+%1 new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠ Some ride data couldn&apos;t be downloaded — check your connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠ Sign in to save your rides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠ Couldn&apos;t save -- please try again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogCard</name>
    <message numerus="yes">
        <source>%n ride(s)</source>
        <extracomment>How often all riders together have ridden the route, on the card&apos;s statistics line.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 riding now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogFilterBar</name>
    <message>
        <source>Filter by ride name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rides found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter by (part of) the name of the ride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter by country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display only rides you have already downloaded to this machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live riders only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display rides currently in progress with other cyclists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated ride time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogMap</name>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No rides with a map location match your filters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogPage</name>
    <message>
        <source>No local video files yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t load rides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading rides…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No rides match your filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some ride data couldn&apos;t be downloaded. Check your internet connection and restart Velorinox to try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ride catalog is still loading. Give it a moment, or check your internet connection if this persists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try widening the elevation, difficulty, or distance ranges, or clear the search box to see all %1 available rides.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This tab shows your own video files (such as RLV or MP4) from the folders in Settings → Videos. Rides you download from Velorinox stay on the Web Rides tab: turn on &quot;Downloaded only&quot; to see them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have %1 local video(s), but none match your current filters. Try widening the search criteria.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse Web Rides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review queue (%1)  ▸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue is empty — tap rides to add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velorinox Web Rides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locally installed rides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click rides to add them; they&apos;ll play back-to-back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build a Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add more rides</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChallengeView</name>
    <message>
        <source>Challenge order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popularity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1–%2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ Ride again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 ride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Athlete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ele gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All challenges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>● LIVE NOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Past</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Badge earned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 day left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 days left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total elevation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Of the period gone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of 1 ride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of %1 rides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to go in %2 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Challenge ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rank %1 of %2 by distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This challenge couldn&apos;t be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Challenge Rides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Challenge Leaderboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 rider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 riders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No leaderboard data yet -- be the first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>top %1 · %2 riders</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChallengesBackend</name>
    <message>
        <source>%1 – %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChallengesPage</name>
    <message>
        <source>● LIVE NOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Past</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 day left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 days left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Challenge period elapsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2 rides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Badge earned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Challenge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-stage cycling challenges from iconic race routes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Challenges couldn&apos;t be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current challenges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upcoming challenges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Past challenges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ended in the last year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No challenges right now -- check back soon.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Course</name>
    <message>
        <source>Resume unfinished ride</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CreateNewCourseDialog</name>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Course name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type course name here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save new course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provide a name for the course before saving</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialItem</name>
    <message>
        <source>PWR</source>
        <extracomment>The power reading&apos;s short name on a dial; display space is tight, about three characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadTestDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Settings Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This test downloads a few files to measure your connection speed, so make sure you&apos;re on broadband.&lt;/p&gt;&lt;p&gt;It then plays a test video to check which video quality your computer can handle.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Download Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Decoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoding Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimal Video Quality</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EndRunDialog</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Climbing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>↓ %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (max %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance L / R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norm. power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  ·  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rings · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>★</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New personal best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time in power zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leaderboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate this ride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In your favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cool down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save ride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter or S to save · Esc to cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter or S to save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EndRunDialogBackend</name>
    <message>
        <source>End and save ride?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save ride?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Course only. Your warm-up and cool-down are included in the saved .tcx file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep ride as favorite?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add ride to favorites?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+%1 behind fastest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fastest time!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirstRunWizard</name>
    <message>
        <source>Welcome to Velorinox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Riding Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network &amp; Video Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride Screen Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All set!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let&apos;s get you set up for your first ride. This takes about 2-3 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These figures feed the ride physics engine — they affect simulated speed and effort on climbs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pair your smart trainer or power meter, plus any heart rate, cadence or speed sensors. You can also do this later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We&apos;ll pick the fastest Velorinox download region and recommend the best video quality your hardware can handle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the in-ride screen looks while you pedal. All of these are changeable later from Settings → Ride Experience.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup complete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;We&apos;ll walk through:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Rider profile&lt;/b&gt; — units (metric/imperial), weight, bike weight (used for the ride physics simulation)&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sensors&lt;/b&gt; — heart rate, power, cadence, and smart trainer if you have them&lt;/li&gt;&lt;li&gt;&lt;b&gt;Network &amp;amp; video quality&lt;/b&gt; — pick the best download region and HD/4K based on your machine&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ride screen preferences&lt;/b&gt; — layout, map, and in-ride display options&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Everything you set here can be changed later from &lt;b&gt;Settings&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Click &lt;b&gt;Next&lt;/b&gt; when you&apos;re ready.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roughly accurate is fine; you can refine later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric (kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imperial (lbs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rider weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Road bike weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;The pairing dialog scans Bluetooth (BLE) and ANT+ (if a USB stick is plugged in) and saves your sensors as a named configuration.&lt;/p&gt;&lt;p&gt;You&apos;ll need a trainer or power meter set up before your first ride.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Sensors…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;The test checks two things:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Download speed&lt;/b&gt; from each region (North America, Europe). The faster one becomes your default.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Video decoding&lt;/b&gt;: how many frames per second your computer can decode. 100+ fps gets 4K UHD, 50–100 fps gets 1080 HD, below 50 fps gets 720 HD.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;It takes about 30 seconds. If you skip it, Velorinox uses 1080 HD and your account&apos;s region.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Test…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dock the metrics and profile below the video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On: the metrics and elevation profile sit below the video, which shrinks to make room. Off: they float over the video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Points of Interest during rides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pop-up informational markers at notable locations along the route (peak summits, town entries, etc.).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color power values by training zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numeric power display is tinted to match your power zone (blue/green/yellow/orange/red/purple) so you can read your intensity at a glance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In-ride map:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Click &lt;b&gt;Finish&lt;/b&gt;, then pick a ride from &lt;b&gt;Rides&lt;/b&gt; to get started. Your settings apply straight away.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3 style=&quot;margin-bottom:0;&quot;&gt;Handy keyboard shortcuts during a ride&lt;/h3&gt;&lt;table cellpadding=&quot;4&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;F&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle fullscreen&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;SPACE&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Mark lap&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;M&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle map on/off&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;L&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle lap display&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;P&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle profile views&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;S&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Take a screenshot&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;V&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle metrics views&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;ESC&lt;/b&gt;&lt;/td&gt;&lt;td&gt;End ride&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;UP / DOWN&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Adjust target power (ERG)&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;E&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle ERG mode&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;&lt;i&gt;Press &lt;b&gt;H&lt;/b&gt; during a ride to see every shortcut.&lt;/i&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Need to change something? Open &lt;b&gt;Settings&lt;/b&gt; any time from the gear at the bottom of the left bar. To re-run this wizard, go to &lt;b&gt;Settings → General → Re-run Setup Wizard&lt;/b&gt;.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomeBackend</name>
    <message>
        <source>New ride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>News</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 climbing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 Ring(s)</source>
        <extracomment>The rings a recent ride earned, on its home card; %1 is the count with digit grouping.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Short ride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid ride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Big ride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huge ride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Epic ride</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomeCard</name>
    <message>
        <source>On the website</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Royal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immortal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcendent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eternal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 rider online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 riders online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 riding now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome back, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The highest level — the equivalent of riding our entire catalogue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to &lt;font color=&quot;%2&quot;&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%1&lt;/b&gt; Ring(s) to the next star</source>
        <extracomment>The rider level tile: Rings still needed for the next star; %1 is the count with digit grouping.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This week: %1 Ring(s)</source>
        <extracomment>The rider level tile: Rings earned this week; %1 is the count with digit grouping.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2% vs last week</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>At your recent pace: %1 in about %n ride(s)</source>
        <extracomment>%1 is the next level&apos;s name.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At your recent pace: %1 in about %n week(s)</source>
        <extracomment>%1 is the next level&apos;s name.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At your recent pace: %1 in about %n month(s)</source>
        <extracomment>%1 is the next level&apos;s name.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Every ride earns Rings: 1 per kilometre plus 1 per 30 metres climbed. A ride that ends lower than it started gives back 1 Ring per 30 metres of net descent, but always earns at least half its kilometres. Your total never drops, so levels never go down. Each level up to Transcendent has 5 stars.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font size=&quot;5&quot; color=&quot;%4&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; of %2 rides completed · &lt;b&gt;%3%&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 sessions done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New ride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top rated, not ridden yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Climbing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Est. time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some rides haven&apos;t been uploaded yet. They are saved on this computer and are retried every time Velorinox starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Home screen couldn&apos;t be loaded. Your rides are still one click away under Rides.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Velorinox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick your first ride: nearly 1,000 real-world routes filmed on location, from alpine passes to coastal roads. Your rides, challenges and progress will show up here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse rides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your dashboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIDER LEVEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXPLORER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not ridden yet →</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a Ride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing scheduled ahead — open My training to see your plan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All news</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All %1 scheduled rides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your challenges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All challenges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ Badge earned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 rides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 day left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 days left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent rides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top rated rides you haven&apos;t done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveCompetitorsTable</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No riders are currently on this ride.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadCompetitorFromTcxDialog</name>
    <message>
        <source>Load a ride file (FIT or TCX) from a previous ride.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a FIT or TCX file recorded on this ride and course: one of your Velorinox rides, an export from Strava, or a file from another rider.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose TCX file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rider Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sign in once with your Google account; after that Velorinox signs you in automatically. New here? First create your account on the Velorinox website with Google sign-in.&lt;/p&gt;&lt;p&gt;The button below opens Google sign-in, and Velorinox comes back on its own when you&apos;re done.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sign in once with your Google account; after that Velorinox signs you in automatically. New here? First create your account on the Velorinox website with Google sign-in.&lt;/p&gt;&lt;p&gt;The button below opens Google sign-in in your web browser.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already use Velorinox with Google sign-in? Use the Google button above — Sign in with Apple creates a separate account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginDialogBackend</name>
    <message>
        <source>Error authenticating.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account unknown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login not successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performing sign in a web browser window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signing in with Apple…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signing in completed successfully, getting profile picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signing in complete, this dialog will close automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign-in didn&apos;t complete. You can try again, or close this window and sign in later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Velorinox cannot start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velorinox could not load its interface, so no window can be opened.

This is usually caused by a damaged installation. Reinstalling Velorinox normally fixes it.

If it keeps happening, please send us this file and we will look into it:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Velorinox folder is cloud-synced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velorinox&apos;s ride data and downloaded videos are in a folder that &lt;b&gt;%1&lt;/b&gt; syncs to the cloud:&lt;br&gt;&lt;i&gt;%2&lt;/i&gt;&lt;br&gt;&lt;br&gt;Cloud sync can make these files online-only or lock them. A downloaded ride can then show a &lt;b&gt;black screen&lt;/b&gt;, and in rare cases a ride can be lost while saving.&lt;br&gt;&lt;br&gt;We recommend moving Velorinox&apos;s folder somewhere that is &lt;b&gt;not&lt;/b&gt; synced (for example, directly inside your home folder), or excluding it from %1 sync.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sensor is not connecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has not connected for the last %2 rides, while your other sensors have.&lt;br&gt;&lt;br&gt;That usually means it has a flat battery, is out of range or switched off, or is a sensor you no longer use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never remind me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;Velorinox keeps looking for it every time you ride. If you no longer use it, removing it from your sensor configuration will stop that.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been removed from your sensor configuration.&lt;br&gt;&lt;br&gt;You can pair it again at any time from %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings → Sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;li&gt;%1 ridden on %2.&lt;/li&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
                                 Completed uploads:&lt;br&gt;
                                 &lt;ul&gt;
                                 %1
                                 &lt;/ul&gt;
                                 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploads completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activities that failed to upload have now been uploaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ride is saved in your Rides folder, so you can upload it by hand if you still want it there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This ride recorded no data, so there is nothing to upload.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For Velorinox, please contact support and include the ride file from your Rides folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We tried three times and could not upload:

  • %1

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have %1 unfinished video downloads, do you want to continue downloading?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interrupted ride recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your last ride was interrupted before it could be saved (for example, the app or computer shut down).&lt;br&gt;&lt;br&gt;We saved the recovered ride here:&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;You can upload this file to Strava or another training site. Open the folder now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to download web rides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press OK to try again or Cancel to only use local rides</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindowShell</name>
    <message>
        <source>⚠  You are offline. Cached rides are shown; uploads and live-session features are paused until your connection returns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a Ride for &lt;b&gt;%1&lt;/b&gt;, then Select Ride.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to Challenges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to Training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to Rides</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeasureDialItem</name>
    <message>
        <source>TGT</source>
        <extracomment>The workout&apos;s cadence target on a dial; display space is tight, about three characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q AVG</source>
        <extracomment>The average over the whole ride queue; display space is tight.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAP</source>
        <extracomment>The average of this lap only; display space is tight, about three characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVG</source>
        <extracomment>The ride&apos;s average; display space is tight, about three characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NavRail</name>
    <message>
        <source>Your sensors — green while data is coming in. Click to open Settings → Sensors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed in as %1 — Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not signed in — Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIGHT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DARK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreDownloadManager</name>
    <message>
        <source>The new folder can&apos;t be created or written to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying the downloaded rides failed, so nothing was changed. Check the new folder and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough free space in the new folder (%1 GB needed, %2 GB free).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferencesQmlWindow</name>
    <message>
        <source>BLE Sensor Diagnostic — does not save to ride configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New Sensor Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Sensor Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Settings Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velorinox — First Run Setup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save ride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cool down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue riding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Ride?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Really discard?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to discard this ride?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load competitor file for ride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a file for %1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity Files (*.fit *.tcx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance %1%2, Altitude %3%4, Slope %5%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error uploading activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short, friendly plans to build the habit and learn how each effort feels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A balanced mix of riding to get fitter all round.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raise your threshold power with sweet spot and threshold work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strength, long efforts and repeats for the mountains.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long rides and event pace for gran fondos and big days out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpness, punch and a taper for race day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done outdoors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h / week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Workout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This workout will take longer than it will take to finish the ride.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workout too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuantityPrinter</name>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bpm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rpm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PWR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SLP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueueBuilder</name>
    <message>
        <source>Ride Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rides play back-to-back. Each is saved as its own activity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add rides from the catalog to build your queue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No rides in the queue yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated ride time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add at least 2 rides to start a queue.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueueSummaryDialog</name>
    <message>
        <source>Queue complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n ride(s) completed — each saved separately.</source>
        <extracomment>The queue summary&apos;s subtitle; %n is the number of saved segments of the queue.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Rides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation ↑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate your rides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueueSummaryDialogBackend</name>
    <message>
        <source>Queue complete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickVideoWidget</name>
    <message>
        <source>Getting Video Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffering video for custom course start…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffering Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin cycling to start ride.&lt;br&gt;Press SPACE BAR to mark a lap.&lt;br&gt;Press ESC to end ride.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No power data from your trainer or power meter.&lt;br&gt;&lt;br&gt;Pedalling cannot start the ride until one connects.&lt;br&gt;Check Settings &amp;rarr; Sensors, or restart Velorinox.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video is taking longer than usual to load.&lt;br&gt;This is usually a slow or interrupted internet connection.&lt;br&gt;&lt;br&gt;Press &lt;b&gt;Esc&lt;/b&gt; to exit and start the ride again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lap %1 — %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 W (%2 W/kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bpm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride Finished in %1.&lt;br&gt;Continue cycling to perform cooling down.&lt;br&gt;Press ESC or stop cycling to end ride.&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;If this problem persists, consider downloading the ride before riding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;If this problem persists, consider downloading the ride or disabling&lt;br&gt;4K UHD video in Settings &amp;rarr; Videos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;If this problem persists, consider downloading the ride or disabling&lt;br&gt;1080P video in Settings &amp;rarr; Videos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Please consider disabling 4K UHD video option for your next ride.&lt;br&gt;Configure this in Settings &amp;rarr; Videos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Please consider disabling 1080P video option for your next ride.&lt;br&gt;Configure this in Settings &amp;rarr; Videos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download buffer is low or empty.&lt;br&gt;Please continue cycling while Velorinox tries to download the video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video playback buffer is low or empty.&lt;br&gt;Video may start lagging behind your actual position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded video couldn&apos;t be read — switching to streaming. Your ride continues.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your settings are %1 but you are running a %2 downloaded version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach activated at %1W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach deactivated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach power changed to %1W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed to ERG MODE with target power %1W.&lt;br&gt;Use UP/Down keys to change target power.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed to SIMULATION MODE.&lt;br&gt;Will use grades of track.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed target power to %1W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride has ended but workout is not finished. Please continue the workout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The target power on screen isn&apos;t reaching it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The gradient on screen isn&apos;t reaching it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Your trainer isn&apos;t accepting resistance changes.&lt;/b&gt;&lt;br&gt;%1 Turn the trainer off and on again to fix it;&lt;br&gt;restarting Velorinox won&apos;t help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trainer resistance is working again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 isn&apos;t responding.&lt;/b&gt;&lt;br&gt;If it&apos;s connected to a phone or watch, disconnect it there;&lt;br&gt;Velorinox keeps trying in the background.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 is set up only as your power meter.&lt;/b&gt;&lt;br&gt;Velorinox reads your watts but can&apos;t change the resistance, so it won&apos;t follow the road.&lt;br&gt;Set it as your Smart Trainer in Settings → Sensors.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ranking</name>
    <message>
        <source>Final Ranking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live Ranking</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordedCompetitorsTable</name>
    <message>
        <source>(%1 selected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick up to %1 activities to race against: your own rides and other riders&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Competitor from file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load a FIT or TCX file (for example from Strava or Garmin Connect) to race it on this ride.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only your own activities. Available once you&apos;ve ridden this course.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick activities to race</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watt/Kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RideDetails</name>
    <message>
        <source>Back to Rides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated ride time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple laps:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach is disabled when riding a workout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No workout selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride this route with a structured workout: Choose Workout picks one from the library or your own files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Workout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP %1 W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardest effort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Workout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A coach with your weight and bike weight rides at a steady power to help you pace. During the ride, press &lt;b&gt;C&lt;/b&gt; to turn it on or off and &lt;b&gt;-&lt;/b&gt; / &lt;b&gt;=&lt;/b&gt; to change its power.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a coach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W (%1 W/kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach Ride Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recorded Competitors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live Competitors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Ride</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RideDialBar</name>
    <message>
        <source>SPD</source>
        <extracomment>Speed on a dial; display space is tight, about three characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TO GO</source>
        <extracomment>The distance still to ride; display space is tight, about three characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SLP</source>
        <extracomment>Gradient on a dial; display space is tight, about three characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q GAIN</source>
        <extracomment>Elevation gained over the whole ride queue; display space is tight.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GAIN</source>
        <extracomment>Cumulative elevation gain so far; display space is tight, about three characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALT</source>
        <extracomment>Current altitude; display space is tight, about three characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DST</source>
        <extracomment>Distance travelled on a dial; display space is tight, about three characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAP</source>
        <extracomment>The distance of this lap; display space is tight, about three characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RideFlagButton</name>
    <message>
        <source>On the website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from scheduled rides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to scheduled rides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RideGuiMain</name>
    <message>
        <source>Showing lap figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing ride figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue totals are shown when you ride a queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map size: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuing in %1s…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter: continue  ·  Esc: end queue  ·  S: skip next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter: continue  ·  Esc: end queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take Screenshot  [S]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Lap  [Space]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Ride  [Esc]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next View Layout  [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Overlay  [O]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Map  [M]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map Size: %1  [Z]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Rankings  [R]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle Profile Panel  [P]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Fullscreen  [F]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Lap Bar  [L]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Queue Totals  [T]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Shortcut Keys  [H]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase Fixed Power  [.]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Fixed Power  [,]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle ERG Mode  [E]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERG: Increase Power  [↑]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERG: Decrease Power  [↓]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Coach  [C]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach: Increase Power  [Q]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach: Decrease Power  [A]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workout: Increase FTP  [↑]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workout: Decrease FTP  [↓]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workout: Skip Interval  [Tab]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workout: Pause / Resume  [I]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveRideDialog</name>
    <message>
        <source>Saving Activity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveRideDialogBackend</name>
    <message>
        <source>Saving Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCX file saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity uploaded to Velorinox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity uploaded to Strava</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity uploaded to TrainingPeaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not stored here: the ride will be offered for recovery at the next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride has been saved successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This ride recorded no data, so there was nothing to upload.&lt;br&gt;&lt;br&gt;This usually means no trainer or power meter was connected. Check %1 before your next ride.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings → Sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your ride could not be stored on this computer.&lt;br&gt;&lt;br&gt;It will be offered for recovery the next time Velorinox starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not upload the activity to: %1.&lt;br&gt;&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your ride is saved locally. These uploads will be retried automatically the next time Velorinox starts. If a service keeps failing, try re-connecting it in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings → Integrations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error uploading activity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenshotSaver</name>
    <message>
        <source>Screenshot saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save screenshot %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsAboutPane</name>
    <message>
        <source>Application framework</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video decoding (through Qt Multimedia)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rider level icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB access for ANT+ sticks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANT+ sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANT licence (Garmin Canada)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© Velorin Labs. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third-party software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velorinox is built with the following components, each used under its own licence. Follow a link for the full licence text.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsAccountPane</name>
    <message>
        <source>Login Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velorinox account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add another Velorinox user account on this PC — useful for a shared trainer with multiple riders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign out of your Velorinox account. Your profile and settings are kept — you can sign back in at any time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Logged In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To update your personal details go to your &lt;a href=&quot;%1&quot;&gt;Account&lt;/a&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can &lt;a href=&quot;%1&quot;&gt;delete your account&lt;/a&gt; on the website.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity Sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With activity sharing on, other riders can race your rides and you can race theirs.&lt;p&gt;You can hide or show each of your rides at &lt;a href=&quot;https://www.velorinox.com/user_rides&quot;&gt;https://www.velorinox.com/user_rides&lt;/a&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Activity Sharing  ⓘ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shares your real-time position with other Velorinox riders on the same course, so you appear on their mini-map and in their live competitor list.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Forest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Slate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midnight Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Carbon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adrenaline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trailblazer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ANT+] %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsGeneralPane</name>
    <message>
        <source>Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets measurement units throughout the app: Metric (km, kg, °C) or Imperial (miles, lbs, °F).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application color theme.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UI language. Changing the language takes effect on the next launch of Velorinox.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The screen Velorinox opens on: Home (your rides, challenges and news), Rides (the ride catalogue), Challenges or Training Plans (your plan, plans and workouts). Takes effect on the next launch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training Plans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-open the first-run setup wizard so you can walk through rider profile, sensors, and network/video quality again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-run Setup Wizard…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride File Save Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which file(s) to save for each ride. FIT is the modern standard used for all uploads (Strava, TrainingPeaks, Intervals.icu, Velorinox). Add TCX only if another tool you use needs it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIT only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIT and TCX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send your log files (this session and earlier ones) to Velorinox support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Describe the problem (optional) — what went wrong, and roughly when:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. My heart rate stopped recording about 10 minutes into the ride. Sensors are an ANT+ HRM and a smart trainer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Logs to Support…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends your logs, and your note if you wrote one, straight to Velorinox support. No email needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Logs to File…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t upload (network blocked or offline)? Save velorinox.log and the other diagnostics into a single .zip on your Desktop, then email it to</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsIntegrationsPane</name>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect a partner app and Velorinox will upload your rides to it automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strava</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TrainingPeaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervals.icu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste your Intervals.icu API key below to automatically upload activities to &lt;a href=&quot;https://intervals.icu&quot;&gt;Intervals.icu&lt;/a&gt;. Generate a key at your profile page → Developer Settings → API Key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API Key:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste API key here...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride Experience</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rider Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integrations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsRideExperiencePane</name>
    <message>
        <source>Display Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrics &amp; profile placement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether the metrics panel and elevation profile float over the video, or sit docked below it. Takes effect on your next ride.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrics &amp; profile theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the metrics panel and elevation profile look: colours, fonts and borders. It doesn&apos;t change which metrics are shown or where they sit. Takes effect on your next ride.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrics layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose which metrics appear on the in-ride dashboard. Fewer metrics means larger, more legible numbers. Takes effect on your next ride.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrics orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls whether the metrics bar is displayed horizontally across the bottom of the screen or vertically along the side.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrics Background opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls how transparent the metrics panel background is during a ride — from fully opaque to nearly invisible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember ride screen layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When enabled, your ride screen layout (panel positions and sizes) is saved at the end of each ride and restored at the start of the next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How altitude is shown during the ride: as absolute elevation above sea level, or as cumulative elevation gained from the start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Averaging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooths the power number on screen. &apos;No Averaging&apos; shows raw values; &apos;3 Seconds&apos; and &apos;10 Seconds&apos; steady it through surges and brief drops.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Points of Interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows named waypoints (summits, town signs, sprint segments) as markers along the elevation profile during the ride.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Power Values using Zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show power value in display with color of your power zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Canvas Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video canvas mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose whether to fill the screen with video (cropping edges if needed) or show the whole video with letterbox bars.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show whole video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Course on map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws the full course route as a red line on the in-ride mini-map so you can see the road ahead and how it loops back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How large the route map is on the ride screen. Larger maps show more of the surroundings. You can also change it during a ride from the right-click menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warming up before ride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds a short warm-up phase at the start of each ride — a few minutes at low resistance before the main course begins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include warming up and cooling down
in TCX and third party uploads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On: your ride files and uploads include the warm-up and cool-down. Off: only the course itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride multiple laps for loop rides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On: &apos;Multiple laps&apos; starts switched on in ride setup for loop rides.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workout Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play beeps to warn for interval changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When enabled, beeps will be sounded when an interval change is coming up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show list of upcoming intervals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When enabled, a list of upcoming intervals is shown in the topleft of the screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsRiderProfilePane</name>
    <message>
        <source>Weight Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rider Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Road Bike Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gravel Bike Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mountain Bike Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your FTP is used to estimate ride times. Velorinox works it out from your rides, or you can enter your own &lt;i&gt;Functional Threshold Power&lt;/i&gt; below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> FTP Value derived from previous rides on Velorinox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Override FTP Value  ⓘ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overrides the FTP (Functional Threshold Power) from your Velorinox profile with a custom value. Useful when your most recent test result has not synced yet or you want to target a specific effort level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slope dependent Coach power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When greater than 0, the selected power of your coach will adjust based on the current slope. For example, if your coach is set to 100W and the multiplier is 2.5: at a 5% climb the coach power becomes 112.5W (100W + 2.5 × 5%); at a -8% descent it becomes 80W (100W − 2.5 × 8%).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsSensorsPane</name>
    <message>
        <source>Sensor configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-- No Configuration Set --</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New Configuration (ANT+ / BLE)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the sensor pairing dialog. Auto-scans BLE on open and lets you pair both ANT+ and Bluetooth sensors into a single saved profile that your rides will use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove this sensor from the configuration. You can pair it again at any time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Trainer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANT+ Channel Group (advanced — only relevant for multi-PC installs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give each computer its own channel group to avoid ANT+ interference.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only relevant if you have multiple Velorinox installs at the same physical location (e.g. two trainers in the same gym) running on different computers. If you only ride from one PC, leave this on Default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test BLE Scan…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostic tool: scans for BLE devices and shows their raw data. To pair sensors for riding, use Create New Configuration (ANT+ / BLE)… above.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsTrainerPane</name>
    <message>
        <source>SIM mode settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These settings change your trainer&apos;s resistance in SIM mode, when it simulates the road&apos;s climbs and descents. They don&apos;t affect your speed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum uphill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caps the maximum gradient sent to your smart trainer. Lower this if your trainer stalls or struggles on steep climbs. Range 0–25%; default 25% (no cap).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum downhill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caps the downhill gradient sent to your trainer. At −25% (default) full descent relief is transmitted; slide towards 0% to reduce the resistance drop on downhills. Range −25–0%.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trainer difficulty: below 100%, climbs feel easier and descents have more resistance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scales all gradients up or down. At 100% the trainer matches the actual road slope. 50% makes every climb half as steep; 150% adds 50% more resistance. Range 0–150%, default 100%.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERG mode settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets your ERG mode target power. Press E during a ride to switch ERG on or off. By default, the target is 80% of your FTP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target power derived from FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Override target power  ⓘ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts ERG mode at this power instead of 80% of your FTP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tacx Neo Road Feel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tacx Road Feel recreates the sensation of different road surfaces. It works only with Tacx Neo trainers and bikes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Tacx Neo Road Feel when available  ⓘ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a Tacx Neo trainer is connected, activates road-surface vibration feedback — the motor simulates cobbles, gravel, and tarmac textures. Disable if you find the vibrations distracting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bike Studio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Wattbike Airbrake Indicator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows an airbrake position indicator on screen during rides when a Wattbike trainer is connected, helping you find the right resistance setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you live at altitude? Thinner air lowers the power you can hold. Set a percentage here and it is added to your power when your speed is calculated, so your speed matches what you would ride at sea level. For the background, read &lt;a href=&quot;https://pubmed.ncbi.nlm.nih.gov/?term=Fulco+Rock+Cymerman+Maximal+and+submaximal+exercise+performance+at+altitude&quot;&gt;Fulco, Rock and Cymerman: Maximal and submaximal exercise performance at altitude&lt;/a&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correction:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsVideosPane</name>
    <message>
        <source>4K UHD Video  ⓘ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1080P HD Video  ⓘ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>720P HD Video  ⓘ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best visual quality. Requires a fast internet connection (≈16 Mbps) and a GPU capable of 4K decoding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good quality for most broadband connections (≈8 Mbps). Recommended for most users.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest bandwidth option (≈4 Mbps). Suitable for slower connections or older hardware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determine Web Ride Settings Automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Test…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server region for video downloads. Select the region closest to you for the fastest download speeds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download location for video files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change download location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To add your own videos, copy the video files (.mp4/.avi) and their control files into one of the folders below. Control files can be GPX (.gpx), CycleOps Virtual Training (.xml) or Tacx Fortius (.rlv/.pgmf).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Video Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected Video Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Real roads, for your smart trainer.</source>
        <extracomment>The splash screen&apos;s one-line tagline.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© %1 Velorin Motion Labs. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StaleSensors</name>
    <message>
        <source>Power meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart trainer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart rate monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed and cadence sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadence sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartupSequence</name>
    <message>
        <source>Checking Terms &amp; Conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I Disagree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconsider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Really disagree?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you disagree with these terms and conditions you will not be allowed to use Velorinox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account with email address %1 is disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login not successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account with email address %1 cannot login.&lt;br&gt;Please visit %2 for details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account with email address %1 is unknown.&lt;br&gt;Please create an account on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error authenticating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error authenticating.&lt;br&gt;Please check your Internet connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error authenticating.&lt;br&gt;Please check your Internet connection.&lt;br&gt;&lt;br&gt;&lt;b&gt;Details:&lt;/b&gt; %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you do not authenticate, you cannot use Velorinox&lt;br&gt;Try again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying your account…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account with email address %1 is unknown.&lt;br&gt;Please create an account on %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging in did not succeed.&lt;br&gt;Please visit %1 for details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to sign in. Please check your internet connection. Press OK to check again, Cancel to ignore and continue in offline mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading ride catalog…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable download rides list. Press OK to try again, Cancel to ignore and continue in offline mode.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StravaDescription</name>
    <message>
        <source>Epic ride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huge ride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Big ride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid ride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short ride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Royal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immortal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcendent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eternal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rider level: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 Ring(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to the next star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>+%1 Ring(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TermsAndConditionsDialog</name>
    <message>
        <source>I agree with these terms and conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Thumbnailer</name>
    <message>
        <source>Loading screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create screenshot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeDialItem</name>
    <message>
        <source>Q</source>
        <extracomment>The time above is the whole ride queue&apos;s; about three characters fit.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEFT</source>
        <extracomment>In a workout ride: the workout&apos;s time left; about four characters fit.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAP</source>
        <extracomment>The time in the current lap of the ride; about three characters fit.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrainingDayPicker</name>
    <message>
        <source>Mon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrainingPage</name>
    <message>
        <source>%1 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 ride / week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rides / week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 % ridden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TSS %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unskip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done outdoors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a Ride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your plan · week %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workouts scale to your FTP: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training couldn&apos;t be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You finished %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 sessions done. Great work -- ready for the next one?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your next plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardest effort · %1% FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP %1 W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 sessions done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About this plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave this plan?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next: %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 ride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All plans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training plans are on their way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick at least %1. New days move your upcoming sessions, starting today.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you miss a session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plan keeps its dates and ends on time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep every session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missed sessions move to your next training days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrainingPlanView</name>
    <message>
        <source>You&apos;re on this plan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re on %1. One plan at a time keeps the load right -- finish or leave it in My plan to start this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start this plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training days · pick at least %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you miss a session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends on time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep every session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves to your next training day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training plans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This plan couldn&apos;t be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rides / week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly load (TSS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week by week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrainingWorkoutsPane</name>
    <message>
        <source>Choose a Ride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a heading to sort · double-click a workout to choose a ride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search workouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 workout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 workouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velorinox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time, TSS, intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity (IF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 workout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add your own .zwo, .erg or .mrc files to %1 and they appear here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading workouts…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No workouts match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1–%2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TSS %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IF %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a workout to see its details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All workouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP %1 W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardest effort</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoDetails</name>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated ride time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About this ride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show preview in browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download to ride without streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select ride</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkoutChooserDialog</name>
    <message>
        <source>Choose a workout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose workout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a heading to sort · double-click a workout to choose it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkoutMessageItem</name>
    <message>
        <source>Workout is paused, start cycling to continue.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkoutOverviewDialItem</name>
    <message>
        <source>NEXT INT</source>
        <extracomment>The time remaining until the workout&apos;s next interval; display space is tight.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INT</source>
        <extracomment>Which interval of the workout is running (3 OF 5 beside it); about three characters fit.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 OF %2</source>
        <extracomment>Which interval of the workout, as in 3 OF 5; display space is tight.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkoutStrip</name>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1–%2 W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP %1 W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free ride  ·  %1 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next: %1 free ride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next: %1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkoutTargetsDialItem</name>
    <message>
        <source>FTP</source>
        <extracomment>The target as a share of the rider&apos;s FTP (FTP, the percentage, %); about three characters fit.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Use staging server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start windowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crash deliberately (tests the crash handler)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another instance of Velorinox is already running!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::ble::BleDeviceDiscovery</name>
    <message>
        <source>Bluetooth permission denied. Open System Settings &gt; Privacy &amp; Security &gt; Bluetooth, enable Velorinox, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::ble::BleFitnessMachineSensor</name>
    <message>
        <source>success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>op not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>operation failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>control not permitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown result %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open Fitness Machine Service.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device does not expose Fitness Machine Service (0x1826).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indoor Bike Data characteristic (0x2AD2) missing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::ble::BleLiveSensorHub</name>
    <message>
        <source>Your heart-rate strap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your power meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your speed / cadence sensor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::ble::BleSensorBase</name>
    <message>
        <source>Failed to open service.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device does not expose service %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement characteristic %1 missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CCCD descriptor missing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::ble::BleTacxFecSensor</name>
    <message>
        <source>Failed to open the Tacx FE-C service.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device does not expose the Tacx FE-C service (6e40fec1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No writable Tacx FE-C control characteristic (fec2/fec3).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::AccountPaneBackend</name>
    <message>
        <source>Sign in as different user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::AddSensorConfigDialogBackend</name>
    <message>
        <source>Searching…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No virtual power needed, because a power sensor is paired.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (Tacx road feel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t use</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::BleScanDialogBackend</name>
    <message>
        <source>Idle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fitness Sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed &amp; Cadence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Trainer (FTMS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan finished — %1 device(s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected — waiting for HR notifications…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected — waiting for power notifications…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected — waiting for CSC notifications…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected — subscribed to FTMS characteristics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trainer control granted — ERG / SIM commands will now take effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trainer control denied: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is already connected through your active Sensor Configuration, and Bluetooth LE allows only one connection per device. To test it here, switch to a configuration without it in Settings → Sensors, then reopen this dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot determine sensor type for selected device. Pick a specific Type instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press “Request Control” first — the trainer must grant control before ERG target power takes effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press “Request Control” first — the trainer must grant control before SIM grade takes effect.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::CatalogBackend</name>
    <message>
        <source>Release date, newest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popularity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All rides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My favorite rides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My scheduled rides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rides I have not completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rides I have completed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::DownloadTestDialogBackend</name>
    <message>
        <source>4K UHD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1080 HD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>720 HD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to reach the Velorinox server. Check your connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kb/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 @ %2 kb/s&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Could not be measured&lt;/b&gt; — check your internet connection and run the test again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading test file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::FirstRunWizardBackend</name>
    <message>
        <source>Off (no map)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outdoor map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;i&gt;No sensor configurations yet. Click &lt;b&gt;Configure Sensors&lt;/b&gt; above, or skip this step (you can always set sensors up later from Settings → Sensors).&lt;/i&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Saved configurations:&lt;/b&gt;&lt;/p&gt;%1&lt;p&gt;You can edit or add more from Settings → Sensors after the wizard.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>720 HD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4K UHD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1080 HD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Current settings:&lt;/b&gt;&lt;br/&gt;Download region: %1&lt;br/&gt;Video quality: %2&lt;/p&gt;&lt;p&gt;&lt;i&gt;Click &lt;b&gt;Run Test&lt;/b&gt; above to auto-detect optimal settings, or skip to keep these values.&lt;/i&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::GeneralPaneBackend</name>
    <message>
        <source>Uploading logs…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading logs… %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logs uploaded — your problem description was sent with them.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving logs to file…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::IntegrationsPaneBackend</name>
    <message>
        <source>Testing connection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected with Strava, your activities will be uploaded to %1 automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect with Strava to have your activities upload to %1 automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected with TrainingPeaks, your activities will be uploaded to %1 automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect with TrainingPeaks to have your activities upload to %1 automatically.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::LoadCompetitorFromTcxDialogBackend</name>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Note: There is no distance information in the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a file for this ride and course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file was not recorded for this ride and course. Velorinox will not be able to use it.%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file contains an activity that is already stored in your database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Rider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity not added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velorinox could not store this activity. The rider name may already belong to a rider of this computer, such as your own account: change the name and press OK again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The activity was stored, but Velorinox does not find it among the recorded rides of this course, so it cannot be raced against.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity is added and can be used as a competitor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::PreferencesQmlWindow</name>
    <message>
        <source>No ANT USB stick found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velorinox was unable to find a ANT USB stick. An ANT USB stick is needed for Velorinox to work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account with email address %1 has no been disbled.&lt;br&gt;Please visit %2 for details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login not successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account with email address %1 cannot login.&lt;br&gt;Please visit %2 for details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account with email address %1 is unknown.&lt;br&gt;Please create an account on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error authenticating.&lt;br&gt;Please check your Internet connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error authenticating.&lt;br&gt;Please check your Internet connection.&lt;br&gt;&lt;br&gt;&lt;b&gt;Details:&lt;/b&gt; %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error authenticating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Sensor Configuration?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Configuration %1 will be removed.
Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign out from %1?

Your profile and settings are kept — you can sign back in at any time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect from Strava</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect from Strava?&lt;br&gt;Your rides will no longer upload to Strava.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect from TrainingPeaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect from TrainingPeaks?&lt;br&gt;Your rides will no longer upload to TrainingPeaks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect from Intervals.icu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear your saved Intervals.icu API key?&lt;br&gt;Rides will not be uploaded to Intervals.icu anymore.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new language will take effect the next time Velorinox starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velorinox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to switch user account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to add folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder is already configured as Video Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change of the ANT channel group will only take effect after a restart of the application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to connect to Strava</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected to Strava</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velorinox is now connected to Strava.&lt;br&gt;Rides will be uploaded to Strava after saving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to connect to Training Peaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected to TrainingPeaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velorinox is now connected to TrainingPeaks.&lt;br&gt;Rides will be uploaded to TrainingPeaks after saving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open RLV Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select download location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Ride File Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write in folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write in folder %1, please choose another folder or adjust permissions.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::RideDetailsBackend</name>
    <message>
        <source>Select to ride multiple laps of the course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride is not a loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select ERG mode workout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No workout selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is still downloading. Wait for it to finish, or go back and pause or delete the download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Ride</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::RideExperiencePaneBackend</name>
    <message>
        <source>Over the video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below the video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full — all metrics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Essentials — Time, Heart Rate, Power, Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training — Time, Heart Rate, Cadence, Power, L/R Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route — Time, Power, Speed, Distance, Slope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20% - Lightest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40% - Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60% - Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>80% - Strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100% - Solid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Averaging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::RiderProfilePaneBackend</name>
    <message>
        <source>no adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slope multiplier: %1 time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slope multiplier: %1 times</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::SensorsPaneBackend</name>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternative 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternative 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No power measurement. Power fixed to %1 watts.
Road Speed is calculated using this power.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power measured using power meter or smart trainer.
Road Speed is calculated using this power.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power is estimated from your speed sensor and the trainer&apos;s power curve.
Road speed is calculated from this power.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — %2 — has not connected for the last %3 rides, while your other sensors have. Velorinox keeps looking for it every time you ride.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::ShellStatusBackend</name>
    <message>
        <source>Retry upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some activities still could not be uploaded. Your rides are saved locally and will be retried automatically the next time Velorinox starts. If a service stays unavailable, check that it is still connected in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings → Integrations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All pending activities have been uploaded successfully.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::TileMapItem</name>
    <message>
        <source>The map-tile service refused the map (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No map tile could be loaded (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::TrainingBackend</name>
    <message>
        <source>TSS %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rides · %2 · TSS %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomorrow, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick at least %1 training days -- the busiest week has %1 rides.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this workout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done outdoors?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark &lt;b&gt;%1&lt;/b&gt; as done?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this only if you rode the workout away from Velorinox. It counts as completed and can&apos;t be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick at least %1 training days -- a week ahead has %1 rides.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t reach Velorinox -- please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re already on a plan -- see My plan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That didn&apos;t work -- check your choices and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That session can&apos;t be changed any more.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::VideoDetailsBackend</name>
    <message>
        <source>Remove custom course?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove custom course &lt;i&gt;%1&lt;/i&gt;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded, shared with you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared, not completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another video file is being downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download video file to avoid video streaming when riding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This video file is being shared with you. It should be deleted by the owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete downloaded video to free up space on computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already downloading: &lt;b&gt;%1&lt;/b&gt;. Wait for a download to finish, or pause or delete one first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t check your downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velorinox couldn&apos;t load your downloads list from the server, so the download hasn&apos;t started. It&apos;s trying again now: wait a moment, then click Download again. If this keeps happening, check your connection or restart Velorinox.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum number of downloads reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your account can keep up to %1 downloaded rides. Delete one of these to download another:&lt;br&gt;&lt;ul&gt;%3&lt;/ul&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete downloaded video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the downloaded video? You can still stream this ride or download it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video file too big</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There isn&apos;t enough space to download %1.&lt;br&gt;It needs %2 MB, but only %3 MB is free.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download of %1 was stopped.&lt;br&gt;%2&lt;br&gt;You can start the download again from the ride&apos;s page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to remove download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to remove download, please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% %2 remaining</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::VideosPaneBackend</name>
    <message>
        <source>Pre download is disabled for your user account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A ride is still downloading. Wait for it to finish (or cancel it), then change the location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving your downloaded rides to the new location…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download location can&apos;t be changed right now (a ride or a download is active). Try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Download location changed. %n downloaded ride(s) moved.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Download location changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::WorkoutChooserDialogBackend</name>
    <message>
        <source>Created by %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::WorkoutTargetsDialItemBackend</name>
    <message>
        <source>FREE RIDE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TARGET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FREE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::maingui::LiveCompetitorsTableModel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Distance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::maingui::MainWindow</name>
    <message numerus="yes">
        <source>%n of your rides join end to end, so you will ride them as one continuous route.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of your rides join end to end in several groups, so you will ride each group as one continuous route.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Save each group to Strava, TrainingPeaks and intervals.icu as a SINGLE activity?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Either way, every ride is saved to Velorinox on its own, so your results and leaderboard places are unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rides that join up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::maingui::QuitGuard</name>
    <message>
        <source>Saving your ride...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit while pre-download is busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are currently downloading video(s) for:&lt;b&gt;%1&lt;/b&gt;&lt;p&gt;Do you really want to quit?&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::ride::PointOfInterestManager</name>
    <message>
        <source>%1%2 to go, %3%4 to climb, next %5 %6%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2 to go, %3%4 to climb, average grade %6%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::ride::Race</name>
    <message>
        <source>Fastest lap</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::ride::RideContext</name>
    <message>
        <source>Not authenticated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velorin is in offline mode. Please restart and authenticate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings → Sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sensors configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open %1 and click &lt;b&gt;Create New Configuration (ANT+ / BLE)…&lt;/b&gt; to set up your trainer and sensors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your trainer (ANT+ %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment %1 of %2 complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next up: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save this segment and ride the next one, save it and stop the queue, or discard this segment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and end queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard and end queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the last segment in the queue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard and finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the queue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re partway through this segment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 W avg</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::ride::WorkoutIntervalListModel</name>
    <message>
        <source>%1 W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2 W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free ride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 RPM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::util::FeedAutoUpdater</name>
    <message>
        <source>Update available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Velorinox %1 is available. You are running version %2.&lt;/p&gt;&lt;p&gt;You can download the new version from the &lt;a href=&quot;%3&quot;&gt;Velorinox website&lt;/a&gt;.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No update available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velorinox is up to date: you are running the latest version, %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velorinox could not find out whether a new version is available. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::util::LogUploader</name>
    <message>
        <source>Log directory not found at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No log files found in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logs uploaded successfully. Support will be in touch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log upload partially failed (%1 of %2 succeeded): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log upload failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A copy of your logs was saved to:
%1

Please email that file to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the log bundle. Please check that your Velo-Rin folder exists and your Desktop is writable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logs saved to:
%1

Please email that file to </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::video::DecodingTest</name>
    <message>
        <source>Unable to download test file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save downloaded test file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velorin::video::PreDownloader</name>
    <message>
        <source>The download location for this video could not be obtained from the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected video information was received from the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection was lost while checking the video file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video file could not be read from the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part %1 of the video could not be downloaded after %2 attempts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download link for this video could not be renewed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
