<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>GroupCard</name>
    <message numerus="yes">
        <source>Show the %n items</source>
        <translation>
            <numerusform>Show the %n item</numerusform>
            <numerusform>Show the %n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pause %n Item(s)</source>
        <translation>
            <numerusform>Pause %n Item</numerusform>
            <numerusform>Pause %n Items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Resume %n Item(s)</source>
        <translation>
            <numerusform>Resume %n Item</numerusform>
            <numerusform>Resume %n Items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop %n Item(s)</source>
        <translation>
            <numerusform>Stop %n Item</numerusform>
            <numerusform>Stop %n Items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Retry %n Failed Item(s)</source>
        <translation>
            <numerusform>Retry %n Failed Item</numerusform>
            <numerusform>Retry %n Failed Items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove All %n Item(s)</source>
        <translation>
            <numerusform>Remove All %n Item</numerusform>
            <numerusform>Remove All %n Items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JobText</name>
    <message numerus="yes">
        <source>List of %n items</source>
        <translation>
            <numerusform>List of %n item</numerusform>
            <numerusform>List of %n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n running</source>
        <translation>
            <numerusform>%n running</numerusform>
            <numerusform>%n running</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n done</numerusform>
            <numerusform>%n done</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n failed</numerusform>
            <numerusform>%n failed</numerusform>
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
    <name>quillora::HistoryPane</name>
    <message numerus="yes">
        <source>Show %n File(s) in Folder</source>
        <translation>
            <numerusform>Show %n File in Folder</numerusform>
            <numerusform>Show %n Files in Folder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Link(s)</source>
        <translation>
            <numerusform>Copy %n Link</numerusform>
            <numerusform>Copy %n Links</numerusform>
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
<context>
    <name>quillora::QueuePane</name>
    <message numerus="yes">
        <source>Pause %n Job(s)</source>
        <translation>
            <numerusform>Pause %n Job</numerusform>
            <numerusform>Pause %n Jobs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Resume %n Job(s)</source>
        <translation>
            <numerusform>Resume %n Job</numerusform>
            <numerusform>Resume %n Jobs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop %n Job(s)</source>
        <translation>
            <numerusform>Stop %n Job</numerusform>
            <numerusform>Stop %n Jobs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Retry %n Job(s)</source>
        <translation>
            <numerusform>Retry %n Job</numerusform>
            <numerusform>Retry %n Jobs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Link(s)</source>
        <translation>
            <numerusform>Copy %n Link</numerusform>
            <numerusform>Copy %n Links</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Show %n File(s) in Folder</source>
        <translation>
            <numerusform>Show %n File in Folder</numerusform>
            <numerusform>Show %n Files in Folder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n Job(s)</source>
        <translation>
            <numerusform>Remove %n Job</numerusform>
            <numerusform>Remove %n Jobs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n job(s) from the queue?</source>
        <translation>
            <numerusform>Remove %n job from the queue?</numerusform>
            <numerusform>Remove %n jobs from the queue?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them are downloading. They will be stopped, and what they have downloaded so far will be deleted.</source>
        <translation>
            <numerusform>%n of them is downloading. It will be stopped, and what it has downloaded so far will be deleted.</numerusform>
            <numerusform>%n of them are downloading. They will be stopped, and what they have downloaded so far will be deleted.</numerusform>
        </translation>
    </message>
</context>
</TS>
