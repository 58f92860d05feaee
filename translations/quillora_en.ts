<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>JobText</name>
    <message numerus="yes">
        <source>List of %n items</source>
        <translation>
            <numerusform>List of %n item</numerusform>
            <numerusform>List of %n items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsContent</name>
    <message numerus="yes">
        <source>%n at a time</source>
        <translation>
            <numerusform>%n at a time</numerusform>
            <numerusform>%n at a time</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) old</source>
        <translation>
            <numerusform>%n year old</numerusform>
            <numerusform>%n years old</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s) old</source>
        <translation>
            <numerusform>%n month old</numerusform>
            <numerusform>%n months old</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) old</source>
        <translation>
            <numerusform>%n day old</numerusform>
            <numerusform>%n days old</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message numerus="yes">
        <source>Added %n link(s) to Quillora.</source>
        <translation>
            <numerusform>Added %n link to Quillora.</numerusform>
            <numerusform>Added %n links to Quillora.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n link(s) already in the queue or not usable.</source>
        <translation>
            <numerusform>Skipped %n link already in the queue or not usable.</numerusform>
            <numerusform>Skipped %n links already in the queue or not usable.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillora::AppDelegate</name>
    <message numerus="yes">
        <source>%n download(s) is/are running. Quit and resume them next time?</source>
        <translation>
            <numerusform>%n download is running. Quit and resume it next time?</numerusform>
            <numerusform>%n downloads are running. Quit and resume them next time?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillora::AppModel</name>
    <message numerus="yes">
        <source>Adding %n item(s).</source>
        <translation>
            <numerusform>Adding %n item.</numerusform>
            <numerusform>Adding %n items.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n unsupported or invalid link(s).</source>
        <translation>
            <numerusform>Skipped %n unsupported or invalid link.</numerusform>
            <numerusform>Skipped %n unsupported or invalid links.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleared %n finished download(s) from the queue; the history keeps them.</source>
        <translation>
            <numerusform>Cleared %n finished download from the queue; the history keeps it.</numerusform>
            <numerusform>Cleared %n finished downloads from the queue; the history keeps them.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillora::JobCardDelegate</name>
    <message numerus="yes">
        <source>Download all %n items</source>
        <translation>
            <numerusform>Download the %n item</numerusform>
            <numerusform>Download all %n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download the first %n</source>
        <translation>
            <numerusform>Download the first item</numerusform>
            <numerusform>Download the first %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download All %n Items</source>
        <translation>
            <numerusform>Download the %n Item</numerusform>
            <numerusform>Download All %n Items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download the First %n</source>
        <translation>
            <numerusform>Download the First Item</numerusform>
            <numerusform>Download the First %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillora::MainContent</name>
    <message numerus="yes">
        <source>%n active download(s)</source>
        <translation>
            <numerusform>%n active download</numerusform>
            <numerusform>%n active downloads</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more part(s) of the text could not be used either.</source>
        <translation>
            <numerusform>%n more part of the text could not be used either.</numerusform>
            <numerusform>%n more parts of the text could not be used either.</numerusform>
        </translation>
    </message>
</context>
</TS>
