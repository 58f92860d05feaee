<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BrowserProfiles</name>
    <message>
        <source>%1 (Flatpak)</source>
        <translation>%1 (Flatpak)</translation>
    </message>
    <message>
        <source>%1 (Snap)</source>
        <translation>%1 (Snap)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>a browser and one of its profiles</comment>
        <translation>%1 · %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Run “quillora --help” to see the options.</source>
        <translation>Führen Sie „quillora --help“ aus, um die Optionen zu sehen.</translation>
    </message>
    <message>
        <source>Usage: quillora [options] [links…]</source>
        <translation>Aufruf: quillora [Optionen] [Links…]</translation>
    </message>
    <message>
        <source>Downloads video and audio from web links with yt-dlp.
Links given here are added to the queue of the Quillora window; when Quillora is already running, they are handed to it.</source>
        <translation>Lädt Video und Audio von Weblinks mit yt-dlp herunter.
Hier angegebene Links werden zur Warteschlange des Quillora-Fensters hinzugefügt; läuft Quillora bereits, werden sie an das laufende Programm übergeben.</translation>
    </message>
    <message>
        <source>Show these options and exit.</source>
        <translation>Diese Optionen anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Download the links as NAME: %1. Without it, the format last chosen in the window.</source>
        <translation>Die Links im Format NAME herunterladen: %1. Ohne diese Option gilt das zuletzt im Fenster gewählte Format.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Save the links&apos; files in DIR instead of the download folder.</source>
        <translation>Die Dateien der Links in ORDNER statt im Download-Ordner speichern.</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>ORDNER</translation>
    </message>
    <message>
        <source>Add the links on the clipboard.</source>
        <translation>Die Links aus der Zwischenablage hinzufügen.</translation>
    </message>
    <message>
        <source>Web links (http or https) to download.</source>
        <translation>Herunterzuladende Weblinks (http oder https).</translation>
    </message>
    <message>
        <source>[links…]</source>
        <translation>[Links…]</translation>
    </message>
    <message>
        <source>--format and --folder apply to links; name at least one link.</source>
        <translation>--format und --folder gelten für Links; geben Sie mindestens einen Link an.</translation>
    </message>
    <message>
        <source>“%1” is not a format. Choose one of: %2.</source>
        <translation>„%1“ ist kein Format. Wählen Sie eines dieser Formate: %2.</translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>Der Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>“%1” is not a folder.</source>
        <translation>„%1“ ist kein Ordner.</translation>
    </message>
    <message>
        <source>The folder “%1” cannot be written to.</source>
        <translation>In den Ordner „%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <source>None of the links can be downloaded; nothing was added.</source>
        <translation>Keiner der Links kann heruntergeladen werden; es wurde nichts hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>CookiesFile</name>
    <message>
        <source>Quillora can&apos;t open “%1”. Choose a cookies file you can read.</source>
        <translation>Quillora kann „%1“ nicht öffnen. Wählen Sie eine Cookie-Datei, die Sie lesen können.</translation>
    </message>
    <message>
        <source>“%1” holds no cookies. Sign in to the site in your browser, export its cookies again and choose the new file.</source>
        <translation>„%1“ enthält keine Cookies. Melden Sie sich in Ihrem Browser bei der Website an, exportieren Sie ihre Cookies erneut und wählen Sie die neue Datei.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a cookies file. Export your cookies in the Netscape format (cookies.txt) with a browser extension and choose that file.</source>
        <translation>„%1“ ist keine Cookie-Datei. Exportieren Sie Ihre Cookies mit einer Browser-Erweiterung im Netscape-Format (cookies.txt) und wählen Sie diese Datei.</translation>
    </message>
    <message>
        <source>“%1” holds cookies in JSON, which yt-dlp can&apos;t read. Export them again in the Netscape format (cookies.txt).</source>
        <translation>„%1“ enthält Cookies im JSON-Format, das yt-dlp nicht lesen kann. Exportieren Sie sie erneut im Netscape-Format (cookies.txt).</translation>
    </message>
    <message>
        <source>“%1” doesn&apos;t start with the line “# Netscape HTTP Cookie File”, which yt-dlp needs. Export your cookies again, or add that line at the top of the file.</source>
        <translation>„%1“ beginnt nicht mit der Zeile „# Netscape HTTP Cookie File“, die yt-dlp benötigt. Exportieren Sie Ihre Cookies erneut oder fügen Sie diese Zeile am Anfang der Datei ein.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>Unknown title</source>
        <translation>Unbekannter Titel</translation>
    </message>
</context>
<context>
    <name>DownloadProgress</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>DownloadQueue</name>
    <message>
        <source>Couldn&apos;t read %1&apos;s cookies, so Quillora tried without them.</source>
        <translation>Die Cookies von %1 konnten nicht gelesen werden, deshalb hat Quillora es ohne sie versucht.</translation>
    </message>
    <message>
        <source>The chosen format wasn&apos;t offered, so Quillora downloaded the best available one.</source>
        <translation>Das gewählte Format wurde nicht angeboten, deshalb hat Quillora das beste verfügbare heruntergeladen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the cookies file “%1”, so Quillora tried without it.</source>
        <translation>Die Cookie-Datei „%1“ konnte nicht gelesen werden, deshalb hat Quillora es ohne sie versucht.</translation>
    </message>
</context>
<context>
    <name>DownloaderNotice</name>
    <message>
        <source>yt-dlp notice</source>
        <translation>yt-dlp-Hinweis</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t fetch its own yt-dlp, and this computer has none, so nothing can be downloaded yet. %1</source>
        <translation>Quillora konnte sein eigenes yt-dlp nicht laden, und auf diesem Computer ist keines vorhanden, daher kann noch nichts heruntergeladen werden. %1</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t fetch its own yt-dlp, so downloads use the one on this system (%1) until it can. %2</source>
        <translation>Quillora konnte sein eigenes yt-dlp nicht laden, daher verwenden Downloads das auf diesem System (%1), bis es gelingt. %2</translation>
    </message>
    <message>
        <source>Quillora is fetching its own yt-dlp. Until it is ready, downloads use the one on this system (%1).</source>
        <translation>Quillora lädt gerade sein eigenes yt-dlp. Bis es bereit ist, verwenden Downloads das auf diesem System (%1).</translation>
    </message>
    <message>
        <source>Quillora&apos;s own yt-dlp (%1) couldn&apos;t be kept current and may no longer work with today&apos;s sites. %2</source>
        <translation>Quilloras eigenes yt-dlp (%1) konnte nicht aktuell gehalten werden und funktioniert mit heutigen Websites möglicherweise nicht mehr. %2</translation>
    </message>
    <message>
        <source>The yt-dlp in use (%1) is more than 90 days old and may no longer work with today&apos;s sites. Choose Quillora&apos;s own, kept current, in Settings › Downloader.</source>
        <translation>Das verwendete yt-dlp (%1) ist älter als 90 Tage und funktioniert mit heutigen Websites möglicherweise nicht mehr. Wählen Sie unter Einstellungen › Downloader „Quilloras eigenes (stets aktuell)“.</translation>
    </message>
</context>
<context>
    <name>DownloaderStatus</name>
    <message>
        <source>Up to date.</source>
        <translation>Auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>Updated from %1 to %2.</source>
        <translation>Von %1 auf %2 aktualisiert.</translation>
    </message>
    <message>
        <source>Installed %1.</source>
        <translation>%1 installiert.</translation>
    </message>
</context>
<context>
    <name>FailureAdvisor</name>
    <message>
        <source>The download failed.</source>
        <translation>Der Download ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t read %1&apos;s cookies. Check that %1 is installed and has been opened at least once, unlock your keyring if your desktop asks, or pick another browser in Settings.</source>
        <translation>Quillora konnte die Cookies von %1 nicht lesen. Prüfen Sie, ob %1 installiert ist und mindestens einmal geöffnet wurde, entsperren Sie Ihren Schlüsselbund, falls Ihre Arbeitsumgebung danach fragt, oder wählen Sie in den Einstellungen einen anderen Browser.</translation>
    </message>
    <message>
        <source>FFmpeg is needed to finish this download. Install it with your package manager (for example: sudo apt install ffmpeg) or set its location in Settings.</source>
        <translation>Um diesen Download abzuschließen, wird FFmpeg benötigt. Installieren Sie es mit Ihrer Paketverwaltung (zum Beispiel: sudo apt install ffmpeg) oder legen Sie seinen Speicherort in den Einstellungen fest.</translation>
    </message>
    <message>
        <source>This video is protected by DRM, so it can&apos;t be downloaded.</source>
        <translation>Dieses Video ist durch DRM geschützt und kann daher nicht heruntergeladen werden.</translation>
    </message>
    <message>
        <source>This video is only for the channel&apos;s paying members. If you are one, sign in to the site in %1, then press Retry.</source>
        <translation>Dieses Video ist nur für zahlende Mitglieder des Kanals. Wenn Sie Mitglied sind, melden Sie sich in %1 bei der Website an und klicken Sie dann auf „Erneut versuchen“.</translation>
    </message>
    <message>
        <source>This video is only for the channel&apos;s paying members. If you are one, sign in to the site in your browser, choose that browser under Settings › Use cookies from, then press Retry.</source>
        <translation>Dieses Video ist nur für zahlende Mitglieder des Kanals. Wenn Sie Mitglied sind, melden Sie sich in Ihrem Browser bei der Website an, wählen Sie diesen Browser unter Einstellungen › Cookies verwenden von und klicken Sie dann auf „Erneut versuchen“.</translation>
    </message>
    <message>
        <source>This live stream hasn&apos;t started yet. Press Retry once it&apos;s live.</source>
        <translation>Dieser Livestream hat noch nicht begonnen. Klicken Sie auf „Erneut versuchen“, sobald er läuft.</translation>
    </message>
    <message>
        <source>This list has no videos to download.</source>
        <translation>Diese Liste enthält keine Videos zum Herunterladen.</translation>
    </message>
    <message>
        <source>This site only shows the video to a signed-in visitor. Sign in to the site in %1, then press Retry.</source>
        <translation>Diese Website zeigt das Video nur angemeldeten Besuchern. Melden Sie sich in %1 bei der Website an und klicken Sie dann auf „Erneut versuchen“.</translation>
    </message>
    <message>
        <source>This site only shows the video to a signed-in visitor. Sign in to it in your browser, choose that browser under Settings › Use cookies from, then press Retry.</source>
        <translation>Diese Website zeigt das Video nur angemeldeten Besuchern. Melden Sie sich in Ihrem Browser dort an, wählen Sie diesen Browser unter Einstellungen › Cookies verwenden von und klicken Sie dann auf „Erneut versuchen“.</translation>
    </message>
    <message>
        <source>This video isn&apos;t available in your region.</source>
        <translation>Dieses Video ist in Ihrer Region nicht verfügbar.</translation>
    </message>
    <message>
        <source>The stream isn&apos;t live right now. Press Retry once it has started.</source>
        <translation>Der Livestream läuft gerade nicht. Klicken Sie auf „Erneut versuchen“, sobald er begonnen hat.</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t find a video at this link. Try the link of the video&apos;s own page.</source>
        <translation>Quillora konnte unter diesem Link kein Video finden. Versuchen Sie es mit dem Link der Seite, auf der das Video selbst zu sehen ist.</translation>
    </message>
    <message>
        <source>The video couldn&apos;t be found. It may have been removed or made private, or the link may be incomplete.</source>
        <translation>Das Video wurde nicht gefunden. Möglicherweise wurde es entfernt oder auf privat gestellt, oder der Link ist unvollständig.</translation>
    </message>
    <message>
        <source>The site refused the download (HTTP 403). Some sites only allow playback inside their own pages.</source>
        <translation>Die Website hat den Download verweigert (HTTP 403). Manche Websites erlauben die Wiedergabe nur auf ihren eigenen Seiten.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the site. Check your internet connection, then press Retry.</source>
        <translation>Die Website ist nicht erreichbar. Prüfen Sie Ihre Internetverbindung und klicken Sie dann auf „Erneut versuchen“.</translation>
    </message>
    <message>
        <source>The server at %1 refused the connection. Check that it is running, then press Retry.</source>
        <translation>Der Server unter %1 hat die Verbindung abgelehnt. Prüfen Sie, ob er läuft, und klicken Sie dann auf „Erneut versuchen“.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server at %1. Check that it is running and connected to your network, then press Retry.</source>
        <translation>Der Server unter %1 ist nicht erreichbar. Prüfen Sie, ob er läuft und mit Ihrem Netzwerk verbunden ist, und klicken Sie dann auf „Erneut versuchen“.</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t read the cookies file “%1”. Export your cookies from the browser again, or choose another file in Settings.</source>
        <translation>Quillora konnte die Cookie-Datei „%1“ nicht lesen. Exportieren Sie Ihre Cookies erneut aus dem Browser oder wählen Sie in den Einstellungen eine andere Datei.</translation>
    </message>
    <message>
        <source>This video is only for the channel&apos;s paying members. If you are one, sign in to the site in your browser, export its cookies to “%1” again, then press Retry.</source>
        <translation>Dieses Video ist nur für zahlende Mitglieder des Kanals. Wenn Sie Mitglied sind, melden Sie sich in Ihrem Browser bei der Website an, exportieren Sie ihre Cookies erneut nach „%1“ und klicken Sie dann auf „Erneut versuchen“.</translation>
    </message>
    <message>
        <source>The site wants to be sure you&apos;re not a bot. Sign in to the site in %1, then press Retry.</source>
        <translation>Die Website möchte sichergehen, dass Sie kein Bot sind. Melden Sie sich in %1 bei der Website an und klicken Sie dann auf „Erneut versuchen“.</translation>
    </message>
    <message>
        <source>The site wants to be sure you&apos;re not a bot. Sign in to it in your browser, choose that browser under Settings › Use cookies from, then press Retry.</source>
        <translation>Die Website möchte sichergehen, dass Sie kein Bot sind. Melden Sie sich in Ihrem Browser dort an, wählen Sie diesen Browser unter Einstellungen › Cookies verwenden von und klicken Sie dann auf „Erneut versuchen“.</translation>
    </message>
    <message>
        <source>The site is turning requests away because too many came from this computer. Wait a few minutes, then press Retry. Quillora waits a minute before its next download from this site.</source>
        <translation>Die Website weist Anfragen ab, weil zu viele von diesem Computer kamen. Warten Sie einige Minuten und klicken Sie dann auf „Erneut versuchen“. Quillora wartet eine Minute, bevor es den nächsten Download von dieser Website startet.</translation>
    </message>
    <message>
        <source>The site doesn&apos;t offer this video in the chosen format, nor in any other that Quillora could download.</source>
        <translation>Die Website bietet dieses Video weder im gewählten Format noch in einem anderen an, das Quillora herunterladen könnte.</translation>
    </message>
    <message>
        <source>The server sent no data for this file. Press Retry to try again; what has arrived so far is kept.</source>
        <translation>Der Server hat für diese Datei keine Daten gesendet. Klicken Sie auf „Erneut versuchen“, um es noch einmal zu versuchen; was bereits angekommen ist, bleibt erhalten.</translation>
    </message>
    <message>
        <source>The server stopped sending before the file was complete. Press Retry to download the rest.</source>
        <translation>Der Server hat aufgehört zu senden, bevor die Datei vollständig war. Klicken Sie auf „Erneut versuchen“, um den Rest herunterzuladen.</translation>
    </message>
    <message>
        <source>The downloaded file is incomplete or damaged, most likely because the server stopped sending early. Press Retry to download it again.</source>
        <translation>Die heruntergeladene Datei ist unvollständig oder beschädigt, vermutlich weil der Server zu früh aufgehört hat zu senden. Klicken Sie auf „Erneut versuchen“, um sie noch einmal herunterzuladen.</translation>
    </message>
    <message>
        <source>The disk is full. Free up some space on it, then press Retry.</source>
        <translation>Der Datenträger ist voll. Geben Sie dort etwas Speicherplatz frei und klicken Sie dann auf „Erneut versuchen“.</translation>
    </message>
    <message>
        <source>The disk is full. Quillora keeps downloads in %1 until they are finished, and only %2 is free there. Free up space on that disk, then press Retry.</source>
        <translation>Der Datenträger ist voll. Quillora bewahrt Downloads bis zu ihrem Abschluss in %1 auf, und dort sind nur noch %2 frei. Geben Sie auf diesem Datenträger Speicherplatz frei und klicken Sie dann auf „Erneut versuchen“.</translation>
    </message>
    <message>
        <source>The disk of the download folder %1 is full: only %2 is free there. Free up space on it or choose another download folder in Settings, then press Retry.</source>
        <translation>Der Datenträger des Download-Ordners %1 ist voll: Dort sind nur noch %2 frei. Geben Sie dort Speicherplatz frei oder wählen Sie in den Einstellungen einen anderen Download-Ordner und klicken Sie dann auf „Erneut versuchen“.</translation>
    </message>
    <message>
        <source>This site only shows the video to a signed-in visitor, and the cookies in “%1” didn&apos;t get you in. Sign in to the site in your browser, export its cookies to that file again, then press Retry.</source>
        <translation>Diese Website zeigt das Video nur angemeldeten Besuchern, und die Cookies aus „%1“ haben Ihnen keinen Zugang verschafft. Melden Sie sich in Ihrem Browser bei der Website an, exportieren Sie ihre Cookies erneut in diese Datei und klicken Sie dann auf „Erneut versuchen“.</translation>
    </message>
    <message>
        <source>The site wants to be sure you&apos;re not a bot, and the cookies in “%1” didn&apos;t get you past it. Sign in to the site in your browser, export its cookies to that file again, then press Retry.</source>
        <translation>Die Website möchte sichergehen, dass Sie kein Bot sind, und die Cookies aus „%1“ haben dafür nicht ausgereicht. Melden Sie sich in Ihrem Browser bei der Website an, exportieren Sie ihre Cookies erneut in diese Datei und klicken Sie dann auf „Erneut versuchen“.</translation>
    </message>
    <message>
        <source>YouTube now needs a JavaScript runtime, and yt-dlp couldn&apos;t use one. Quillora&apos;s own copy of yt-dlp brings deno along: check that yt-dlp is set to Quillora&apos;s own in Settings › Downloader, or install deno, then press Retry.</source>
        <translation>YouTube braucht jetzt eine JavaScript-Laufzeitumgebung, und yt-dlp konnte keine verwenden. Quillora bringt mit seinem eigenen yt-dlp deno mit: Prüfen Sie, ob yt-dlp unter Einstellungen › Downloader auf „Quilloras eigenes“ steht, oder installieren Sie deno, und klicken Sie dann auf „Erneut versuchen“.</translation>
    </message>
</context>
<context>
    <name>FormatMenu</name>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Best video</source>
        <translation>Bestes Video</translation>
    </message>
    <message>
        <source>Audio: %1</source>
        <translation>Audio: %1</translation>
    </message>
</context>
<context>
    <name>GroupCard</name>
    <message numerus="yes">
        <source>Show the %n items</source>
        <translation>
            <numerusform>%n Eintrag anzeigen</numerusform>
            <numerusform>Die %n Einträge anzeigen</numerusform>
        </translation>
    </message>
    <message>
        <source>Hide the items</source>
        <translation>Einträge ausblenden</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Alle pausieren</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>Alle fortsetzen</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>Alle abbrechen</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>Fehlgeschlagene erneut versuchen</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Show Items</source>
        <translation>Einträge anzeigen</translation>
    </message>
    <message>
        <source>Hide Items</source>
        <translation>Einträge ausblenden</translation>
    </message>
    <message numerus="yes">
        <source>Pause %n Item(s)</source>
        <translation>
            <numerusform>%n Eintrag pausieren</numerusform>
            <numerusform>%n Einträge pausieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Resume %n Item(s)</source>
        <translation>
            <numerusform>%n Eintrag fortsetzen</numerusform>
            <numerusform>%n Einträge fortsetzen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop %n Item(s)</source>
        <translation>
            <numerusform>%n Eintrag abbrechen</numerusform>
            <numerusform>%n Einträge abbrechen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Retry %n Failed Item(s)</source>
        <translation>
            <numerusform>%n fehlgeschlagenen Eintrag erneut versuchen</numerusform>
            <numerusform>%n fehlgeschlagene Einträge erneut versuchen</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy List Link</source>
        <translation>Link zur Liste kopieren</translation>
    </message>
    <message numerus="yes">
        <source>Remove All %n Item(s)</source>
        <translation>
            <numerusform>%n Eintrag entfernen</numerusform>
            <numerusform>Alle %n Einträge entfernen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JSONFile</name>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Quillora isn&apos;t allowed to write to %1</source>
        <translation>Quillora darf nicht in %1 schreiben</translation>
    </message>
    <message>
        <source>the folder %1 doesn&apos;t exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>ein Ordner hat diesen Namen</translation>
    </message>
    <message>
        <source>the disk reported a read or write error</source>
        <translation>der Datenträger hat einen Lese- oder Schreibfehler gemeldet</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: %2.</source>
        <translation>%1 konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: it holds a number that can&apos;t be written as JSON.</source>
        <translation>%1 konnte nicht gespeichert werden: Die Datei enthält eine Zahl, die sich nicht als JSON schreiben lässt.</translation>
    </message>
</context>
<context>
    <name>JSONStore</name>
    <message>
        <source>Couldn&apos;t save %1: the unreadable file already there couldn&apos;t be set aside (%2).</source>
        <translation>%1 konnte nicht gespeichert werden: Die dort bereits vorhandene unlesbare Datei konnte nicht beiseitegelegt werden (%2).</translation>
    </message>
</context>
<context>
    <name>JobNotificationController</name>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Download abgeschlossen</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t finish this download. Try again from the queue.</source>
        <translation>Quillora konnte diesen Download nicht abschließen. Versuchen Sie es in der Warteschlange erneut.</translation>
    </message>
</context>
<context>
    <name>JobText</name>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Beste Qualität</translation>
    </message>
    <message>
        <source>Finishing up…</source>
        <translation>Wird abgeschlossen …</translation>
    </message>
    <message>
        <source>Looking up the link…</source>
        <translation>Link wird geprüft …</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Wird gestartet …</translation>
    </message>
    <message numerus="yes">
        <source>List of %n items</source>
        <translation>
            <numerusform>Liste mit %n Eintrag</numerusform>
            <numerusform>Liste mit %n Einträgen</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Prüft</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Startet</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Lädt</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Schließt ab</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Unterbrochen</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>%L1s left</source>
        <translation>noch %L1&#xa0;s</translation>
    </message>
    <message>
        <source>%L1 min left</source>
        <translation>noch %L1&#xa0;min</translation>
    </message>
    <message>
        <source>%L1 h %L2 min left</source>
        <translation>noch %L1&#xa0;h %L2&#xa0;min</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n running</source>
        <translation>
            <numerusform>%n läuft</numerusform>
            <numerusform>%n laufen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n fertig</numerusform>
            <numerusform>%n fertig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fehlgeschlagen</numerusform>
            <numerusform>%n fehlgeschlagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LinkIntake</name>
    <message>
        <source>This is not a web link.</source>
        <translation>Das ist kein Weblink.</translation>
    </message>
    <message>
        <source>Only web links (http or https) can be downloaded.</source>
        <translation>Nur Weblinks (http oder https) können heruntergeladen werden.</translation>
    </message>
    <message>
        <source>This link does not name a website.</source>
        <translation>Dieser Link gibt keine Website an.</translation>
    </message>
</context>
<context>
    <name>MediaFileName</name>
    <message>
        <source>Couldn&apos;t move the finished download into %1: %2.</source>
        <translation>Der fertige Download konnte nicht nach %1 verschoben werden: %2.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SettingsContent</name>
    <message>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Choose where downloads are saved.</source>
        <translation>Wählen Sie, wo Downloads gespeichert werden.</translation>
    </message>
    <message>
        <source>Choose the executable to use.</source>
        <translation>Wählen Sie das zu verwendende Programm.</translation>
    </message>
    <message>
        <source>Open the download folder</source>
        <translation>Download-Ordner öffnen</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen …</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>Download-Ordner auswählen</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Verlauf leeren …</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Speichern in</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Standardformat</translation>
    </message>
    <message>
        <source>Video downloads are merged into MP4. Audio keeps its original format unless you choose one.</source>
        <translation>Videos werden zu MP4 zusammengeführt. Audio behält sein ursprüngliches Format, sofern Sie keines wählen.</translation>
    </message>
    <message>
        <source>Simultaneous downloads</source>
        <translation>Gleichzeitige Downloads</translation>
    </message>
    <message>
        <source>Organize into a folder per site</source>
        <translation>Nach Website in Ordner sortieren</translation>
    </message>
    <message>
        <source>Sites that need you to sign in</source>
        <translation>Websites mit Anmeldung</translation>
    </message>
    <message>
        <source>Use cookies from</source>
        <translation>Cookies verwenden von</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Verhalten</translation>
    </message>
    <message>
        <source>Suggest links from the clipboard</source>
        <translation>Links aus der Zwischenablage vorschlagen</translation>
    </message>
    <message>
        <source>Only while the app is open. Quillora never downloads from the clipboard on its own.</source>
        <translation>Nur solange die App geöffnet ist. Quillora lädt nie von sich aus etwas aus der Zwischenablage herunter.</translation>
    </message>
    <message>
        <source>Keep the computer awake while downloading</source>
        <translation>Computer während Downloads wach halten</translation>
    </message>
    <message>
        <source>yt-dlp</source>
        <translation>yt-dlp</translation>
    </message>
    <message>
        <source>FFmpeg</source>
        <translation>FFmpeg</translation>
    </message>
    <message>
        <source>Merges and converts streams. On Automatic, Quillora uses its built-in copy.</source>
        <translation>Führt Streams zusammen und wandelt sie um. Bei „Automatisch“ verwendet Quillora die mitgelieferte Kopie.</translation>
    </message>
    <message>
        <source>Choose FFmpeg</source>
        <translation>FFmpeg auswählen</translation>
    </message>
    <message>
        <source>ffprobe</source>
        <translation>ffprobe</translation>
    </message>
    <message>
        <source>Choose ffprobe</source>
        <translation>ffprobe auswählen</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Download history</source>
        <translation>Download-Verlauf</translation>
    </message>
    <message>
        <source>Clearing history doesn&apos;t delete any downloaded files.</source>
        <translation>Beim Leeren des Verlaufs werden keine heruntergeladenen Dateien gelöscht.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Clear download history?</source>
        <translation>Download-Verlauf leeren?</translation>
    </message>
    <message>
        <source>This removes the list of finished downloads. Your downloaded files are not deleted.</source>
        <translation>Dadurch wird die Liste der abgeschlossenen Downloads entfernt. Ihre heruntergeladenen Dateien werden nicht gelöscht.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf leeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>%n at a time</source>
        <translation>
            <numerusform>%n gleichzeitig</numerusform>
            <numerusform>%n gleichzeitig</numerusform>
        </translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>On System, Quillora is light or dark as your desktop prefers.</source>
        <translation>Bei „System“ ist Quillora hell oder dunkel, wie es Ihr Desktop vorgibt.</translation>
    </message>
    <message>
        <source>Choose a cookies file in the Netscape format (cookies.txt) that you exported.</source>
        <translation>Wählen Sie eine exportierte Cookie-Datei im Netscape-Format (cookies.txt).</translation>
    </message>
    <message>
        <source>Cookies files (*.txt)</source>
        <translation>Cookie-Dateien (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Some sites only serve video to a signed-in visitor. Each time it downloads, yt-dlp reads cookies from the browser you choose, or from a cookies file you exported from it (cookies.txt); Quillora never stores them. Chrome-based browsers may ask you to unlock your keyring (GNOME Keyring or KWallet).</source>
        <translation>Manche Websites zeigen Videos nur angemeldeten Besuchern. yt-dlp liest bei jedem Download die Cookies des gewählten Browsers oder einer daraus exportierten Cookie-Datei (cookies.txt); Quillora speichert sie nie. Chrome-basierte Browser fordern Sie eventuell auf, Ihren Schlüsselbund zu entsperren (GNOME-Schlüsselbund oder KWallet).</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>%1 · last used profile</source>
        <comment>a browser, when yt-dlp picks the profile</comment>
        <translation>%1 · zuletzt verwendetes Profil</translation>
    </message>
    <message>
        <source>A cookies file…</source>
        <translation>Eine Cookie-Datei …</translation>
    </message>
    <message>
        <source>Quillora can&apos;t use this file for cookies.</source>
        <translation>Quillora kann diese Datei nicht für Cookies verwenden.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <source>Check for a newer yt-dlp now</source>
        <translation>Jetzt nach einem neueren yt-dlp suchen</translation>
    </message>
    <message>
        <source>Use the Previous Version</source>
        <translation>Vorherige Version verwenden</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Downloader</translation>
    </message>
    <message>
        <source>Fetches the media.</source>
        <translation>Lädt die Medien.</translation>
    </message>
    <message>
        <source>Release channel</source>
        <translation>Versionskanal</translation>
    </message>
    <message>
        <source>Nightly builds get fixes for sites the day they are made; yt-dlp recommends them to regular users. For Quillora&apos;s own yt-dlp only.</source>
        <translation>Nightly-Versionen erhalten Korrekturen für Websites noch am selben Tag; yt-dlp empfiehlt sie allen, die es regelmäßig nutzen. Nur für Quilloras eigenes yt-dlp.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualisierungen</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Noch nicht geprüft.</translation>
    </message>
    <message>
        <source>JavaScript runtime</source>
        <translation>JavaScript-Laufzeitumgebung</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Wird gesucht …</translation>
    </message>
    <message>
        <source>Quillora&apos;s Own (Kept Current)</source>
        <translation>Quilloras eigenes (stets aktuell)</translation>
    </message>
    <message>
        <source>The One on This System</source>
        <translation>Das auf diesem System</translation>
    </message>
    <message>
        <source>Choose a File…</source>
        <translation>Datei auswählen …</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabil</translation>
    </message>
    <message>
        <source>Nightly</source>
        <translation>Nightly</translation>
    </message>
    <message>
        <source>No yt-dlp was found. Choose Quillora&apos;s own to have it fetched, or install yt-dlp.</source>
        <translation>Es wurde kein yt-dlp gefunden. Wählen Sie „Quilloras eigenes“, damit es geladen wird, oder installieren Sie yt-dlp.</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>Version unbekannt</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) old</source>
        <translation>
            <numerusform>%n Jahr alt</numerusform>
            <numerusform>%n Jahre alt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s) old</source>
        <translation>
            <numerusform>%n Monat alt</numerusform>
            <numerusform>%n Monate alt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) old</source>
        <translation>
            <numerusform>%n Tag alt</numerusform>
            <numerusform>%n Tage alt</numerusform>
        </translation>
    </message>
    <message>
        <source>Quillora&apos;s own copy</source>
        <translation>Quilloras eigenes</translation>
    </message>
    <message>
        <source>installed on this system (%1)</source>
        <translation>auf diesem System installiert (%1)</translation>
    </message>
    <message>
        <source>your file (%1)</source>
        <translation>Ihre Datei (%1)</translation>
    </message>
    <message>
        <source>Quillora is fetching its own copy; until it is ready, this one is used.</source>
        <translation>Quillora lädt gerade sein eigenes yt-dlp; bis es bereit ist, wird dieses hier verwendet.</translation>
    </message>
    <message>
        <source>Quillora&apos;s own copy isn&apos;t there yet, so this one is used. Press Check Now to fetch it.</source>
        <translation>Quilloras eigenes yt-dlp ist noch nicht da, deshalb wird dieses hier verwendet. Klicken Sie auf „Jetzt prüfen“, um es zu laden.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <source>Last checked %1: %2</source>
        <translation>Zuletzt geprüft am %1: %2</translation>
    </message>
    <message>
        <source>None found. Some sites need one: Quillora fetches deno for its own yt-dlp; with another yt-dlp, install deno.</source>
        <translation>Keine gefunden. Manche Websites benötigen eine: Für sein eigenes yt-dlp lädt Quillora deno; für ein anderes yt-dlp installieren Sie deno.</translation>
    </message>
    <message>
        <source>%1, Quillora&apos;s own</source>
        <translation>%1, Quilloras eigenes</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Go back to yt-dlp %1.</source>
        <translation>Zurück zu yt-dlp %1.</translation>
    </message>
    <message>
        <source>Now: FFmpeg %1.</source>
        <translation>Derzeit: FFmpeg %1.</translation>
    </message>
    <message>
        <source>FFmpeg was not found.</source>
        <translation>FFmpeg wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>%1&apos;s cookies can&apos;t be read on Linux, so Quillora downloads without cookies. If a site needs you signed in, pick another browser under Settings › Use cookies from.</source>
        <translation>Die Cookies von %1 lassen sich unter Linux nicht lesen, daher lädt Quillora ohne Cookies herunter. Wenn eine Website eine Anmeldung verlangt, wählen Sie unter Einstellungen › Cookies verwenden von einen anderen Browser.</translation>
    </message>
    <message>
        <source>Quillora doesn&apos;t know the browser your settings name for cookies, so it downloads without cookies. If a site needs you signed in, pick a browser under Settings › Use cookies from.</source>
        <translation>Quillora kennt den Browser nicht, den Ihre Einstellungen für Cookies nennen, und lädt daher ohne Cookies herunter. Wenn eine Website eine Anmeldung verlangt, wählen Sie unter Einstellungen › Cookies verwenden von einen Browser.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Quillora did not understand the request.</source>
        <translation>Quillora hat die Anfrage nicht verstanden.</translation>
    </message>
</context>
<context>
    <name>YtDlpUpdater</name>
    <message>
        <source>Couldn&apos;t save the download from %1 (%2).</source>
        <translation>Der Download von %1 konnte nicht gespeichert werden (%2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1 (%2).</source>
        <translation>%1 ist nicht erreichbar (%2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1 (%2).</source>
        <translation>%1 konnte nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t make %1 executable (%2).</source>
        <translation>%1 konnte nicht ausführbar gemacht werden (%2).</translation>
    </message>
    <message>
        <source>Unexpected response from GitHub (%1).</source>
        <translation>Unerwartete Antwort von GitHub (%1).</translation>
    </message>
    <message>
        <source>The downloaded yt-dlp didn&apos;t run correctly (%1).</source>
        <translation>Das heruntergeladene yt-dlp ließ sich nicht korrekt ausführen (%1).</translation>
    </message>
    <message>
        <source>The downloaded yt-dlp didn&apos;t match its published checksum.</source>
        <translation>Das heruntergeladene yt-dlp stimmt nicht mit seiner veröffentlichten Prüfsumme überein.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the folder %1.</source>
        <translation>Der Ordner %1 konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t set the time of %1 (%2).</source>
        <translation>Der Zeitstempel von %1 konnte nicht gesetzt werden (%2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the installed yt-dlp version.</source>
        <translation>Die Version des installierten yt-dlp konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The release description from GitHub isn&apos;t valid JSON (%1).</source>
        <translation>Die Versionsbeschreibung von GitHub ist kein gültiges JSON (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a temporary file for the download (%1).</source>
        <translation>Für den Download konnte keine temporäre Datei erstellt werden (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the download (%1).</source>
        <translation>Der Download konnte nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t put the new yt-dlp in place at %1 (%2).</source>
        <translation>Das neue yt-dlp konnte nicht unter %1 abgelegt werden (%2).</translation>
    </message>
    <message>
        <source>The downloaded yt-dlp didn&apos;t answer when asked for its version, so it wasn&apos;t installed.</source>
        <translation>Das heruntergeladene yt-dlp hat auf die Frage nach seiner Version nicht geantwortet und wurde daher nicht installiert.</translation>
    </message>
    <message>
        <source>The installed yt-dlp didn&apos;t answer when asked for its version.</source>
        <translation>Das installierte yt-dlp hat auf die Frage nach seiner Version nicht geantwortet.</translation>
    </message>
    <message>
        <source>Quillora fetches its tools only over https and refused %1.</source>
        <translation>Quillora lädt seine Werkzeuge nur über https und hat %1 abgelehnt.</translation>
    </message>
    <message>
        <source>The checksums of this yt-dlp release aren&apos;t signed with yt-dlp&apos;s release key (%1), so it wasn&apos;t installed.</source>
        <translation>Die Prüfsummen dieser yt-dlp-Version sind nicht mit dem Release-Schlüssel von yt-dlp signiert (%1), daher wurde sie nicht installiert.</translation>
    </message>
    <message>
        <source>There is no previous yt-dlp to go back to.</source>
        <translation>Es gibt kein vorheriges yt-dlp, zu dem zurückgekehrt werden kann.</translation>
    </message>
    <message>
        <source>Couldn&apos;t put the previous yt-dlp back (%1).</source>
        <translation>Das vorherige yt-dlp konnte nicht wiederhergestellt werden (%1).</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Quillora is already running but did not answer. Close it, or end it if it hangs, and try again.
</source>
        <translation>Quillora läuft bereits, hat aber nicht geantwortet. Schließen Sie Quillora – oder beenden Sie es erzwungen, falls es hängt – und versuchen Sie es erneut.
</translation>
    </message>
    <message numerus="yes">
        <source>Added %n link(s) to Quillora.</source>
        <translation>
            <numerusform>%n Link zu Quillora hinzugefügt.</numerusform>
            <numerusform>%n Links zu Quillora hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n link(s) already in the queue or not usable.</source>
        <translation>
            <numerusform>%n Link übersprungen (bereits in der Warteschlange oder nicht verwendbar).</numerusform>
            <numerusform>%n Links übersprungen (bereits in der Warteschlange oder nicht verwendbar).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillora</name>
    <message>
        <source>Unexpected response from deno&apos;s release service (%1).</source>
        <translation>Unerwartete Antwort vom Release-Dienst von deno (%1).</translation>
    </message>
</context>
<context>
    <name>quillora::AboutDialog</name>
    <message>
        <source>About Quillora</source>
        <translation>Über Quillora</translation>
    </message>
    <message>
        <source>Paste. Download. Keep.</source>
        <translation>Einfügen. Herunterladen. Behalten.</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Quillora developers.
Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later), with no warranty.</source>
        <translation>Copyright © 2026 die Quillora-Entwickler.
Freie Software unter der GNU General Public License, Version 3 oder neuer (GPL-3.0-or-later), ohne jegliche Garantie.</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Version %1 (Build %2)</translation>
    </message>
</context>
<context>
    <name>quillora::AppDelegate</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Quit Quillora</source>
        <translation>Quillora beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Quillora Help</source>
        <translation>Quillora-Hilfe</translation>
    </message>
    <message>
        <source>About Quillora</source>
        <translation>Über Quillora</translation>
    </message>
    <message>
        <source>Paste. Download. Keep.</source>
        <translation>Einfügen. Herunterladen. Behalten.</translation>
    </message>
    <message>
        <source>Everything works from the keyboard:</source>
        <translation>Alles lässt sich mit der Tastatur bedienen:</translation>
    </message>
    <message>
        <source>%1 pastes links into the link field and %2 adds them to the queue.</source>
        <translation>%1 fügt Links in das Linkfeld ein, %2 fügt sie der Warteschlange hinzu.</translation>
    </message>
    <message>
        <source>%1 and %2 move through the link field, the format, Download, Settings, the Queue and History tabs and the list; %3 presses what has the ring.</source>
        <translation>%1 und %2 wechseln zwischen Linkfeld, Format, „Herunterladen“, Einstellungen, den Reitern „Warteschlange“ und „Verlauf“ und der Liste; %3 betätigt, was den Fokusrahmen trägt.</translation>
    </message>
    <message>
        <source>In the list, %1 and %2 go from row to row, %3 reaches the row&apos;s buttons, and %4 or %5 opens its menu with every action of the row.</source>
        <translation>In der Liste wechseln %1 und %2 von Zeile zu Zeile, %3 erreicht die Schaltflächen der Zeile, und %4 oder %5 öffnet ihr Menü mit allen Aktionen der Zeile.</translation>
    </message>
    <message>
        <source>%1 opens Settings, %2 closes Settings, this help and About, %3 shows this help, %4 minimizes the window and %5 quits.</source>
        <translation>%1 öffnet die Einstellungen, %2 schließt die Einstellungen, diese Hilfe und „Über Quillora“, %3 zeigt diese Hilfe, %4 minimiert das Fenster und %5 beendet Quillora.</translation>
    </message>
    <message>
        <source>%1 opens the menus. The Edit menu works on the field you were in: %2 undo, %3 redo, %4 cut, %5 copy, %6 paste, %7 select all.</source>
        <translation>%1 öffnet die Menüs. Das Menü „Bearbeiten“ wirkt auf das Feld, in dem Sie zuletzt waren: %2 rückgängig, %3 wiederholen, %4 ausschneiden, %5 kopieren, %6 einfügen, %7 alles auswählen.</translation>
    </message>
    <message>
        <source>Paste one or more links into the link field and press Download. Open Settings to choose the save location, format, tools, and appearance.</source>
        <translation>Fügen Sie einen oder mehrere Links in das Linkfeld ein und klicken Sie auf „Herunterladen“. In den Einstellungen wählen Sie Speicherort, Format, Werkzeuge und Erscheinungsbild.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message numerus="yes">
        <source>%n download(s) is/are running. Quit and resume them next time?</source>
        <translation>
            <numerusform>%n Download läuft. Beenden und beim nächsten Mal fortsetzen?</numerusform>
            <numerusform>%n Downloads laufen. Beenden und beim nächsten Mal fortsetzen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Abgeschlossene entfernen</translation>
    </message>
</context>
<context>
    <name>quillora::AppModel</name>
    <message>
        <source>No valid URLs found in the input.</source>
        <translation>In der Eingabe wurden keine gültigen Links gefunden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save settings.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t clear history.</source>
        <translation>Der Verlauf konnte nicht geleert werden.</translation>
    </message>
    <message>
        <source>History cleared.</source>
        <translation>Verlauf geleert.</translation>
    </message>
    <message numerus="yes">
        <source>Adding %n item(s).</source>
        <translation>
            <numerusform>%n Download wird hinzugefügt.</numerusform>
            <numerusform>%n Downloads werden hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n unsupported or invalid link(s).</source>
        <translation>
            <numerusform>%n nicht unterstützter oder ungültiger Link übersprungen.</numerusform>
            <numerusform>%n nicht unterstützte oder ungültige Links übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no finished downloads in the queue.</source>
        <translation>In der Warteschlange sind keine abgeschlossenen Downloads.</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %n finished download(s) from the queue; the history keeps them.</source>
        <translation>
            <numerusform>%n abgeschlossener Download wurde aus der Warteschlange entfernt; der Verlauf behält ihn.</numerusform>
            <numerusform>%n abgeschlossene Downloads wurden aus der Warteschlange entfernt; der Verlauf behält sie.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillora::BrandLogo</name>
    <message>
        <source>Quillora logo</source>
        <translation>Quillora-Logo</translation>
    </message>
</context>
<context>
    <name>quillora::ClipboardSuggestions</name>
    <message>
        <source>Links from the clipboard: press Download to add them.</source>
        <translation>Links aus der Zwischenablage: Klicken Sie auf „Herunterladen“, um sie hinzuzufügen.</translation>
    </message>
</context>
<context>
    <name>quillora::DenoUpdater</name>
    <message>
        <source>The deno download isn&apos;t a zip archive (%1).</source>
        <translation>Der deno-Download ist kein ZIP-Archiv (%1).</translation>
    </message>
    <message>
        <source>The deno download is damaged (%1).</source>
        <translation>Der deno-Download ist beschädigt (%1).</translation>
    </message>
    <message>
        <source>The deno download unpacks to more than expected, so it wasn&apos;t installed.</source>
        <translation>Der deno-Download ist entpackt größer als erwartet und wurde daher nicht installiert.</translation>
    </message>
    <message>
        <source>The deno download doesn&apos;t hold the deno program.</source>
        <translation>Der deno-Download enthält das Programm deno nicht.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the folder %1.</source>
        <translation>Der Ordner %1 konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1 (%2).</source>
        <translation>%1 konnte nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>The downloaded deno didn&apos;t match its published checksum.</source>
        <translation>Das heruntergeladene deno stimmt nicht mit seiner veröffentlichten Prüfsumme überein.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make %1 executable (%2).</source>
        <translation>%1 konnte nicht ausführbar gemacht werden (%2).</translation>
    </message>
    <message>
        <source>The downloaded deno didn&apos;t run correctly (reported %1, expected %2).</source>
        <translation>Das heruntergeladene deno ließ sich nicht korrekt ausführen (gemeldet %1, erwartet %2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t put the new deno in place at %1 (%2).</source>
        <translation>Das neue deno konnte nicht unter %1 abgelegt werden (%2).</translation>
    </message>
</context>
<context>
    <name>quillora::HistoryPane</name>
    <message>
        <source>No downloads yet</source>
        <translation>Noch keine Downloads</translation>
    </message>
    <message>
        <source>Finished downloads appear here. History stays on this computer and can be cleared in Settings.</source>
        <translation>Abgeschlossene Downloads erscheinen hier. Der Verlauf bleibt auf diesem Computer und kann in den Einstellungen geleert werden.</translation>
    </message>
    <message>
        <source>Finished downloads</source>
        <translation>Abgeschlossene Downloads</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
    <message numerus="yes">
        <source>Show %n File(s) in Folder</source>
        <translation>
            <numerusform>%n Datei im Ordner anzeigen</numerusform>
            <numerusform>%n Dateien im Ordner anzeigen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Link(s)</source>
        <translation>
            <numerusform>%n Link kopieren</numerusform>
            <numerusform>%n Links kopieren</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillora::HistoryRowOverlay</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
</context>
<context>
    <name>quillora::JobCardDelegate</name>
    <message numerus="yes">
        <source>Download all %n items</source>
        <translation>
            <numerusform>%n Eintrag herunterladen</numerusform>
            <numerusform>Alle %n Einträge herunterladen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download the first %n</source>
        <translation>
            <numerusform>%n Eintrag herunterladen (den ersten)</numerusform>
            <numerusform>Die ersten %n herunterladen</numerusform>
        </translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Aus der Liste entfernen</translation>
    </message>
    <message numerus="yes">
        <source>Download All %n Items</source>
        <translation>
            <numerusform>%n Eintrag herunterladen</numerusform>
            <numerusform>Alle %n Einträge herunterladen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download the First %n</source>
        <translation>
            <numerusform>%n Eintrag herunterladen (den ersten)</numerusform>
            <numerusform>Die ersten %n herunterladen</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose How Many…</source>
        <translation>Anzahl wählen …</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Copy Error Details</source>
        <translation>Fehlerdetails kopieren</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Aus der Liste entfernen</translation>
    </message>
</context>
<context>
    <name>quillora::MainContent</name>
    <message>
        <source>Queue</source>
        <translation>Warteschlange</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Quillora</source>
        <translation>Quillora</translation>
    </message>
    <message>
        <source>Paste. Download. Keep.</source>
        <translation>Einfügen. Herunterladen. Behalten.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Paste a video or stream link…</source>
        <translation>Link zu einem Video oder Livestream einfügen …</translation>
    </message>
    <message>
        <source>Paste one or more links, separated by spaces or commas</source>
        <translation>Fügen Sie einen oder mehrere Links ein, getrennt durch Leerzeichen oder Kommas</translation>
    </message>
    <message>
        <source>Link to download</source>
        <translation>Herunterzuladender Link</translation>
    </message>
    <message>
        <source>Download format</source>
        <translation>Download-Format</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Add to the queue (Return)</source>
        <translation>Zur Warteschlange hinzufügen (Eingabetaste)</translation>
    </message>
    <message>
        <source>Paste a link to download.</source>
        <translation>Fügen Sie einen Link zum Herunterladen ein.</translation>
    </message>
    <message>
        <source>The clipboard holds no link to download.</source>
        <translation>Die Zwischenablage enthält keinen Link zum Herunterladen.</translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>Der Ordner „%1“ existiert nicht.</translation>
    </message>
    <message numerus="yes">
        <source>%n active download(s)</source>
        <translation>
            <numerusform>%n aktiver Download</numerusform>
            <numerusform>%n aktive Downloads</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more part(s) of the text could not be used either.</source>
        <translation>
            <numerusform>%n weiterer Teil des Textes war ebenfalls nicht verwendbar.</numerusform>
            <numerusform>%n weitere Teile des Textes waren ebenfalls nicht verwendbar.</numerusform>
        </translation>
    </message>
    <message>
        <source>The pasted text is too long for the link field and holds no link to download.</source>
        <translation>Der eingefügte Text ist zu lang für das Linkfeld und enthält keinen Link zum Herunterladen.</translation>
    </message>
    <message>
        <source>The pasted list is too long for the link field, so its links went straight to the queue.</source>
        <translation>Die eingefügte Liste ist zu lang für das Linkfeld, daher wurden ihre Links direkt zur Warteschlange hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>quillora::MainWindow</name>
    <message>
        <source>Quillora</source>
        <translation>Quillora</translation>
    </message>
</context>
<context>
    <name>quillora::PillTabs</name>
    <message>
        <source>Lists</source>
        <translation>Listen</translation>
    </message>
</context>
<context>
    <name>quillora::QueuePane</name>
    <message>
        <source>Ready when you are</source>
        <translation>Bereit, wenn Sie es sind</translation>
    </message>
    <message>
        <source>Paste a link from YouTube, Vimeo, a live stream, or almost any video site, then press Download.</source>
        <translation>Fügen Sie einen Link von YouTube, Vimeo, einem Livestream oder fast jeder anderen Videoseite ein und klicken Sie dann auf „Herunterladen“.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Download Part of the List</source>
        <translation>Teil der Liste herunterladen</translation>
    </message>
    <message>
        <source>How many items of “%1” should be downloaded, starting with the first?</source>
        <translation>Wie viele Einträge aus „%1“ sollen heruntergeladen werden, beginnend mit dem ersten?</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Abgeschlossene entfernen</translation>
    </message>
    <message numerus="yes">
        <source>Pause %n Job(s)</source>
        <translation>
            <numerusform>%n Download pausieren</numerusform>
            <numerusform>%n Downloads pausieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Resume %n Job(s)</source>
        <translation>
            <numerusform>%n Download fortsetzen</numerusform>
            <numerusform>%n Downloads fortsetzen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop %n Job(s)</source>
        <translation>
            <numerusform>%n Download abbrechen</numerusform>
            <numerusform>%n Downloads abbrechen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Retry %n Job(s)</source>
        <translation>
            <numerusform>%n Download erneut versuchen</numerusform>
            <numerusform>%n Downloads erneut versuchen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Link(s)</source>
        <translation>
            <numerusform>%n Link kopieren</numerusform>
            <numerusform>%n Links kopieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Show %n File(s) in Folder</source>
        <translation>
            <numerusform>%n Datei im Ordner anzeigen</numerusform>
            <numerusform>%n Dateien im Ordner anzeigen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n Job(s)</source>
        <translation>
            <numerusform>%n Download entfernen</numerusform>
            <numerusform>%n Downloads entfernen</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Jobs</source>
        <translation>Downloads entfernen</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n job(s) from the queue?</source>
        <translation>
            <numerusform>%n Download aus der Warteschlange entfernen?</numerusform>
            <numerusform>%n Downloads aus der Warteschlange entfernen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them are downloading. They will be stopped, and what they have downloaded so far will be deleted.</source>
        <translation>
            <numerusform>%n davon läuft gerade. Er wird abgebrochen, und was bisher heruntergeladen wurde, wird gelöscht.</numerusform>
            <numerusform>%n davon laufen gerade. Sie werden abgebrochen, und was bisher heruntergeladen wurde, wird gelöscht.</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>quillora::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
</TS>
