<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Run “quillora --help” to see the options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: quillora [options] [links…]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloads video and audio from web links with yt-dlp.
Links given here are added to the queue of the Quillora window; when Quillora is already running, they are handed to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show these options and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download the links as NAME: %1. Without it, the format last chosen in the window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the links&apos; files in DIR instead of the download folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the links on the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web links (http or https) to download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[links…]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--format and --folder apply to links; name at least one link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not a format. Choose one of: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder “%1” cannot be written to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of the links can be downloaded; nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>Unknown title</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadQueue</name>
    <message>
        <source>Couldn&apos;t read %1&apos;s cookies, so Quillora tried without them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FailureAdvisor</name>
    <message>
        <source>The download failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t read %1&apos;s cookies. Check that %1 is installed and has been opened at least once, unlock your keyring if your desktop asks, or pick another browser in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg is needed to finish this download. Install it with your package manager (for example: sudo apt install ffmpeg) or set its location in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This video is protected by DRM, so it can&apos;t be downloaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This video is only for the channel&apos;s paying members. If you are one, sign in to the site in %1, then press Retry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This video is only for the channel&apos;s paying members. If you are one, sign in to the site in your browser, choose that browser under Settings › Use cookies from, then press Retry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This live stream hasn&apos;t started yet. Press Retry once it&apos;s live.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This list has no videos to download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This site only shows the video to a signed-in visitor. Sign in to the site in %1, then press Retry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This site only shows the video to a signed-in visitor. Sign in to it in your browser, choose that browser under Settings › Use cookies from, then press Retry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This video isn&apos;t available in your region.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stream isn&apos;t live right now. Press Retry once it has started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t find a video at this link. Try the link of the video&apos;s own page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video couldn&apos;t be found. It may have been removed or made private, or the link may be incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The site refused the download (HTTP 403). Some sites only allow playback inside their own pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the site. Check your internet connection, then press Retry.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormatMenu</name>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JSONFile</name>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillora isn&apos;t allowed to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 doesn&apos;t exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk reported a read or write error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: it holds a number that can&apos;t be written as JSON.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JSONStore</name>
    <message>
        <source>Couldn&apos;t save %1: the unreadable file already there couldn&apos;t be set aside (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobNotificationController</name>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t finish this download. Try again from the queue.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobText</name>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finishing up…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking up the link…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>List of %n items</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Checking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1s left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1 min left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1 h %L2 min left</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkIntake</name>
    <message>
        <source>This is not a web link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only web links (http or https) can be downloaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This link does not name a website.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaFileName</name>
    <message>
        <source>Couldn&apos;t move the finished download into %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsContent</name>
    <message>
        <source>Choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose where downloads are saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the executable to use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the download folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video downloads are merged into MP4. Audio keeps its original format unless you choose one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simultaneous downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organize into a folder per site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sites that need you to sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use cookies from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some sites only serve video to a signed-in visitor. yt-dlp reads cookies from the browser you choose each time it downloads; Quillora never stores them. Chrome-based browsers may ask you to unlock your keyring (GNOME Keyring or KWallet).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest links from the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only while the app is open. Quillora never downloads from the clipboard on its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the computer awake while downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yt-dlp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetches the media. On Automatic, Quillora uses its built-in copy and keeps it up to date by checking GitHub for a new yt-dlp release once a day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose yt-dlp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merges and converts streams. On Automatic, Quillora uses its built-in copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose FFmpeg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ffprobe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose ffprobe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearing history doesn&apos;t delete any downloaded files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear download history?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This removes the list of finished downloads. Your downloaded files are not deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n at a time</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Quillora did not understand the request.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YtDlpUpdater</name>
    <message>
        <source>Couldn&apos;t save the download from %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t make %1 executable (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected response from GitHub (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded yt-dlp didn&apos;t run correctly (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded yt-dlp didn&apos;t match its published checksum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillora fetches yt-dlp updates only over https and refused %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t create the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t set the time of %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t read the installed yt-dlp version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The release description from GitHub isn&apos;t valid JSON (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t create a temporary file for the download (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t read the download (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t put the new yt-dlp in place at %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Quillora is already running but did not answer. Close it, or end it if it hangs, and try again.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Added %n link(s) to Quillora.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n link(s) already in the queue or not usable.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillora::AboutDialog</name>
    <message>
        <source>About Quillora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste. Download. Keep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026 the Quillora developers.
Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later), with no warranty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillora::AppDelegate</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Quillora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillora Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Quillora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste. Download. Keep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste one or more links into the link field and press Download. Open Settings to choose the save location, format, and tools.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillora::AppModel</name>
    <message>
        <source>No valid URLs found in the input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t clear history.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History cleared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Adding %n item(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n unsupported or invalid link(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillora::BrandLogo</name>
    <message>
        <source>Quillora logo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillora::ClipboardSuggestions</name>
    <message>
        <source>Links from the clipboard: press Download to add them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillora::HistoryPane</name>
    <message>
        <source>No downloads yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished downloads appear here. History stays on this computer and can be cleared in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillora::HistoryRowOverlay</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillora::JobCardDelegate</name>
    <message numerus="yes">
        <source>Download all %n items</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download the first %n</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Download All %n Items</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download the First %n</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Choose How Many…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Error Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillora::MainContent</name>
    <message>
        <source>Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste. Download. Keep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste a video or stream link…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste one or more links, separated by spaces or commas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link to download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to the queue (Return)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste a link to download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds no link to download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n active download(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillora::MainWindow</name>
    <message>
        <source>Quillora</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillora::PillTabs</name>
    <message>
        <source>Lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillora::QueuePane</name>
    <message>
        <source>Ready when you are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste a link from YouTube, Vimeo, a live stream, or almost any video site, then press Download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Part of the List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many items of “%1” should be downloaded, starting with the first?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillora::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
