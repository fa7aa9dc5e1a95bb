<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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
</TS>
