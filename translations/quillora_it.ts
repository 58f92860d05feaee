<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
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
        <translation>Esegui «quillora --help» per vedere le opzioni.</translation>
    </message>
    <message>
        <source>Usage: quillora [options] [links…]</source>
        <translation>Uso: quillora [opzioni] [link…]</translation>
    </message>
    <message>
        <source>Downloads video and audio from web links with yt-dlp.
Links given here are added to the queue of the Quillora window; when Quillora is already running, they are handed to it.</source>
        <translation>Scarica video e audio da link web con yt-dlp.
I link indicati qui vengono aggiunti alla coda della finestra di Quillora; se Quillora è già in esecuzione, vengono passati all&apos;istanza aperta.</translation>
    </message>
    <message>
        <source>Show these options and exit.</source>
        <translation>Mostra queste opzioni ed esce.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Download the links as NAME: %1. Without it, the format last chosen in the window.</source>
        <translation>Scarica i link nel formato NOME: %1. Senza questa opzione, viene usato l&apos;ultimo formato scelto nella finestra.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>Save the links&apos; files in DIR instead of the download folder.</source>
        <translation>Salva i file dei link in CARTELLA invece che nella cartella di download.</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>CARTELLA</translation>
    </message>
    <message>
        <source>Add the links on the clipboard.</source>
        <translation>Aggiunge i link presenti negli appunti.</translation>
    </message>
    <message>
        <source>Web links (http or https) to download.</source>
        <translation>Link web (http o https) da scaricare.</translation>
    </message>
    <message>
        <source>[links…]</source>
        <translation>[link…]</translation>
    </message>
    <message>
        <source>--format and --folder apply to links; name at least one link.</source>
        <translation>--format e --folder si applicano ai link; indica almeno un link.</translation>
    </message>
    <message>
        <source>“%1” is not a format. Choose one of: %2.</source>
        <translation>«%1» non è un formato. Scegli tra: %2.</translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>La cartella «%1» non esiste.</translation>
    </message>
    <message>
        <source>“%1” is not a folder.</source>
        <translation>«%1» non è una cartella.</translation>
    </message>
    <message>
        <source>The folder “%1” cannot be written to.</source>
        <translation>Impossibile scrivere nella cartella «%1».</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>None of the links can be downloaded; nothing was added.</source>
        <translation>Nessuno dei link può essere scaricato; non è stato aggiunto nulla.</translation>
    </message>
</context>
<context>
    <name>CookiesFile</name>
    <message>
        <source>Quillora can&apos;t open “%1”. Choose a cookies file you can read.</source>
        <translation>Quillora non riesce ad aprire «%1». Scegli un file di cookie che puoi leggere.</translation>
    </message>
    <message>
        <source>“%1” holds no cookies. Sign in to the site in your browser, export its cookies again and choose the new file.</source>
        <translation>«%1» non contiene cookie. Accedi al sito nel tuo browser, esporta di nuovo i suoi cookie e scegli il nuovo file.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a cookies file. Export your cookies in the Netscape format (cookies.txt) with a browser extension and choose that file.</source>
        <translation>«%1» non è un file di cookie. Esporta i cookie nel formato Netscape (cookies.txt) con un’estensione del browser e scegli quel file.</translation>
    </message>
    <message>
        <source>“%1” holds cookies in JSON, which yt-dlp can&apos;t read. Export them again in the Netscape format (cookies.txt).</source>
        <translation>«%1» contiene cookie in JSON, un formato che yt-dlp non sa leggere. Esportali di nuovo nel formato Netscape (cookies.txt).</translation>
    </message>
    <message>
        <source>“%1” doesn&apos;t start with the line “# Netscape HTTP Cookie File”, which yt-dlp needs. Export your cookies again, or add that line at the top of the file.</source>
        <translation>«%1» non inizia con la riga «# Netscape HTTP Cookie File», che serve a yt-dlp. Esporta di nuovo i cookie oppure aggiungi quella riga all’inizio del file.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>Unknown title</source>
        <translation>Titolo sconosciuto</translation>
    </message>
</context>
<context>
    <name>DownloadProgress</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
</context>
<context>
    <name>DownloadQueue</name>
    <message>
        <source>Couldn&apos;t read %1&apos;s cookies, so Quillora tried without them.</source>
        <translation>Impossibile leggere i cookie di %1, perciò Quillora ha provato senza.</translation>
    </message>
    <message>
        <source>The chosen format wasn&apos;t offered, so Quillora downloaded the best available one.</source>
        <translation>Il formato scelto non era disponibile, perciò Quillora ha scaricato il migliore disponibile.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the cookies file “%1”, so Quillora tried without it.</source>
        <translation>Impossibile leggere il file di cookie «%1», perciò Quillora ha provato senza.</translation>
    </message>
</context>
<context>
    <name>DownloaderNotice</name>
    <message>
        <source>yt-dlp notice</source>
        <translation>Avviso su yt-dlp</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri le impostazioni</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t fetch its own yt-dlp, and this computer has none, so nothing can be downloaded yet. %1</source>
        <translation>Quillora non è riuscito a scaricare la propria copia di yt-dlp e su questo computer non ce n&apos;è nessuna, quindi per ora non si può scaricare nulla. %1</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t fetch its own yt-dlp, so downloads use the one on this system (%1) until it can. %2</source>
        <translation>Quillora non è riuscito a scaricare la propria copia di yt-dlp, quindi finché non ci riuscirà i download usano quella di questo sistema (%1). %2</translation>
    </message>
    <message>
        <source>Quillora is fetching its own yt-dlp. Until it is ready, downloads use the one on this system (%1).</source>
        <translation>Quillora sta scaricando la propria copia di yt-dlp. Finché non è pronta, i download usano quella di questo sistema (%1).</translation>
    </message>
    <message>
        <source>Quillora&apos;s own yt-dlp (%1) couldn&apos;t be kept current and may no longer work with today&apos;s sites. %2</source>
        <translation>Non è stato possibile mantenere aggiornata la copia di yt-dlp di Quillora (%1), che potrebbe non funzionare più con i siti di oggi. %2</translation>
    </message>
    <message>
        <source>The yt-dlp in use (%1) is more than 90 days old and may no longer work with today&apos;s sites. Choose Quillora&apos;s own, kept current, in Settings › Downloader.</source>
        <translation>Lo yt-dlp in uso (%1) ha più di 90 giorni e potrebbe non funzionare più con i siti di oggi. Scegli «Quello di Quillora (sempre aggiornato)» in Impostazioni › Motore di download.</translation>
    </message>
</context>
<context>
    <name>DownloaderStatus</name>
    <message>
        <source>Up to date.</source>
        <translation>Già aggiornato.</translation>
    </message>
    <message>
        <source>Updated from %1 to %2.</source>
        <translation>Aggiornato da %1 a %2.</translation>
    </message>
    <message>
        <source>Installed %1.</source>
        <translation>Installato %1.</translation>
    </message>
</context>
<context>
    <name>FailureAdvisor</name>
    <message>
        <source>The download failed.</source>
        <translation>Il download non è riuscito.</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t read %1&apos;s cookies. Check that %1 is installed and has been opened at least once, unlock your keyring if your desktop asks, or pick another browser in Settings.</source>
        <translation>Quillora non è riuscito a leggere i cookie di %1. Verifica che %1 sia installato e sia stato aperto almeno una volta, sblocca il portachiavi se il desktop lo chiede, oppure scegli un altro browser nelle Impostazioni.</translation>
    </message>
    <message>
        <source>FFmpeg is needed to finish this download. Install it with your package manager (for example: sudo apt install ffmpeg) or set its location in Settings.</source>
        <translation>Per completare questo download serve FFmpeg. Installalo con il gestore di pacchetti (per esempio: sudo apt install ffmpeg) o indicane la posizione nelle Impostazioni.</translation>
    </message>
    <message>
        <source>This video is protected by DRM, so it can&apos;t be downloaded.</source>
        <translation>Questo video è protetto da DRM, quindi non può essere scaricato.</translation>
    </message>
    <message>
        <source>This video is only for the channel&apos;s paying members. If you are one, sign in to the site in %1, then press Retry.</source>
        <translation>Questo video è riservato ai membri paganti del canale. Se sei uno di loro, accedi al sito in %1, poi premi Riprova.</translation>
    </message>
    <message>
        <source>This video is only for the channel&apos;s paying members. If you are one, sign in to the site in your browser, choose that browser under Settings › Use cookies from, then press Retry.</source>
        <translation>Questo video è riservato ai membri paganti del canale. Se sei uno di loro, accedi al sito nel tuo browser, scegli quel browser in Impostazioni › Usa i cookie di, poi premi Riprova.</translation>
    </message>
    <message>
        <source>This live stream hasn&apos;t started yet. Press Retry once it&apos;s live.</source>
        <translation>Questa diretta non è ancora iniziata. Premi Riprova quando sarà in onda.</translation>
    </message>
    <message>
        <source>This list has no videos to download.</source>
        <translation>Questa lista non contiene video da scaricare.</translation>
    </message>
    <message>
        <source>This site only shows the video to a signed-in visitor. Sign in to the site in %1, then press Retry.</source>
        <translation>Questo sito mostra il video solo a chi ha effettuato l&apos;accesso. Accedi al sito in %1, poi premi Riprova.</translation>
    </message>
    <message>
        <source>This site only shows the video to a signed-in visitor. Sign in to it in your browser, choose that browser under Settings › Use cookies from, then press Retry.</source>
        <translation>Questo sito mostra il video solo a chi ha effettuato l&apos;accesso. Accedi al sito nel tuo browser, scegli quel browser in Impostazioni › Usa i cookie di, poi premi Riprova.</translation>
    </message>
    <message>
        <source>This video isn&apos;t available in your region.</source>
        <translation>Questo video non è disponibile nella tua area geografica.</translation>
    </message>
    <message>
        <source>The stream isn&apos;t live right now. Press Retry once it has started.</source>
        <translation>La trasmissione non è in diretta in questo momento. Premi Riprova quando sarà iniziata.</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t find a video at this link. Try the link of the video&apos;s own page.</source>
        <translation>Quillora non ha trovato alcun video a questo link. Prova con il link della pagina del video stesso.</translation>
    </message>
    <message>
        <source>The video couldn&apos;t be found. It may have been removed or made private, or the link may be incomplete.</source>
        <translation>Impossibile trovare il video. Potrebbe essere stato rimosso o reso privato, oppure il link potrebbe essere incompleto.</translation>
    </message>
    <message>
        <source>The site refused the download (HTTP 403). Some sites only allow playback inside their own pages.</source>
        <translation>Il sito ha rifiutato il download (HTTP 403). Alcuni siti consentono la riproduzione solo all&apos;interno delle proprie pagine.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the site. Check your internet connection, then press Retry.</source>
        <translation>Impossibile raggiungere il sito. Controlla la connessione a Internet, poi premi Riprova.</translation>
    </message>
    <message>
        <source>The server at %1 refused the connection. Check that it is running, then press Retry.</source>
        <translation>Il server all’indirizzo %1 ha rifiutato la connessione. Controlla che sia in funzione, poi premi Riprova.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server at %1. Check that it is running and connected to your network, then press Retry.</source>
        <translation>Impossibile raggiungere il server all’indirizzo %1. Controlla che sia in funzione e collegato alla tua rete, poi premi Riprova.</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t read the cookies file “%1”. Export your cookies from the browser again, or choose another file in Settings.</source>
        <translation>Quillora non è riuscito a leggere il file di cookie «%1». Esporta di nuovo i cookie dal browser oppure scegli un altro file nelle Impostazioni.</translation>
    </message>
    <message>
        <source>This video is only for the channel&apos;s paying members. If you are one, sign in to the site in your browser, export its cookies to “%1” again, then press Retry.</source>
        <translation>Questo video è riservato ai membri paganti del canale. Se sei uno di loro, accedi al sito nel tuo browser, esporta di nuovo i suoi cookie in «%1», poi premi Riprova.</translation>
    </message>
    <message>
        <source>The site wants to be sure you&apos;re not a bot. Sign in to the site in %1, then press Retry.</source>
        <translation>Il sito vuole assicurarsi che tu non sia un bot. Accedi al sito in %1, poi premi Riprova.</translation>
    </message>
    <message>
        <source>The site wants to be sure you&apos;re not a bot. Sign in to it in your browser, choose that browser under Settings › Use cookies from, then press Retry.</source>
        <translation>Il sito vuole assicurarsi che tu non sia un bot. Accedi al sito nel tuo browser, scegli quel browser in Impostazioni › Usa i cookie di, poi premi Riprova.</translation>
    </message>
    <message>
        <source>The site is turning requests away because too many came from this computer. Wait a few minutes, then press Retry. Quillora waits a minute before its next download from this site.</source>
        <translation>Il sito sta rifiutando le richieste perché ne sono arrivate troppe da questo computer. Attendi qualche minuto, poi premi Riprova. Quillora attende un minuto prima del prossimo download da questo sito.</translation>
    </message>
    <message>
        <source>The site doesn&apos;t offer this video in the chosen format, nor in any other that Quillora could download.</source>
        <translation>Il sito non offre questo video nel formato scelto né in nessun altro che Quillora possa scaricare.</translation>
    </message>
    <message>
        <source>The server sent no data for this file. Press Retry to try again; what has arrived so far is kept.</source>
        <translation>Il server non ha inviato alcun dato per questo file. Premi Riprova per tentare di nuovo; ciò che è già arrivato viene conservato.</translation>
    </message>
    <message>
        <source>The server stopped sending before the file was complete. Press Retry to download the rest.</source>
        <translation>Il server ha smesso di inviare prima che il file fosse completo. Premi Riprova per scaricare il resto.</translation>
    </message>
    <message>
        <source>The downloaded file is incomplete or damaged, most likely because the server stopped sending early. Press Retry to download it again.</source>
        <translation>Il file scaricato è incompleto o danneggiato, molto probabilmente perché il server ha smesso di inviare troppo presto. Premi Riprova per scaricarlo di nuovo.</translation>
    </message>
    <message>
        <source>The disk is full. Free up some space on it, then press Retry.</source>
        <translation>Il disco è pieno. Libera un po&apos; di spazio, poi premi Riprova.</translation>
    </message>
    <message>
        <source>The disk is full. Quillora keeps downloads in %1 until they are finished, and only %2 is free there. Free up space on that disk, then press Retry.</source>
        <translation>Il disco è pieno. Quillora conserva i download in %1 finché non sono completati, e lì restano liberi solo %2. Libera spazio su quel disco, poi premi Riprova.</translation>
    </message>
    <message>
        <source>The disk of the download folder %1 is full: only %2 is free there. Free up space on it or choose another download folder in Settings, then press Retry.</source>
        <translation>Il disco della cartella di download %1 è pieno: restano liberi solo %2. Libera spazio o scegli un&apos;altra cartella di download nelle Impostazioni, poi premi Riprova.</translation>
    </message>
    <message>
        <source>This site only shows the video to a signed-in visitor, and the cookies in “%1” didn&apos;t get you in. Sign in to the site in your browser, export its cookies to that file again, then press Retry.</source>
        <translation>Questo sito mostra il video solo a chi ha effettuato l&apos;accesso, e i cookie in «%1» non ti hanno fatto entrare. Accedi al sito nel tuo browser, esporta di nuovo i suoi cookie in quel file, poi premi Riprova.</translation>
    </message>
    <message>
        <source>The site wants to be sure you&apos;re not a bot, and the cookies in “%1” didn&apos;t get you past it. Sign in to the site in your browser, export its cookies to that file again, then press Retry.</source>
        <translation>Il sito vuole assicurarsi che tu non sia un bot, e i cookie in «%1» non sono bastati a convincerlo. Accedi al sito nel tuo browser, esporta di nuovo i suoi cookie in quel file, poi premi Riprova.</translation>
    </message>
    <message>
        <source>YouTube now needs a JavaScript runtime, and yt-dlp couldn&apos;t use one. Quillora&apos;s own copy of yt-dlp brings deno along: check that yt-dlp is set to Quillora&apos;s own in Settings › Downloader, or install deno, then press Retry.</source>
        <translation>YouTube ora richiede un ambiente di esecuzione JavaScript e yt-dlp non ha potuto usarne nessuno. La copia di yt-dlp di Quillora include deno: controlla che in Impostazioni › Motore di download yt-dlp sia impostato su «Quello di Quillora», oppure installa deno, poi premi Riprova.</translation>
    </message>
</context>
<context>
    <name>FormatMenu</name>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Best video</source>
        <translation>Video migliore</translation>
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
            <numerusform>Mostra %n elemento</numerusform>
            <numerusform>Mostra i %n elementi</numerusform>
        </translation>
    </message>
    <message>
        <source>Hide the items</source>
        <translation>Nascondi gli elementi</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Metti tutto in pausa</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>Riprendi tutto</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>Ferma tutto</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>Riprova i non riusciti</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Rimuovi tutto</translation>
    </message>
    <message>
        <source>Show Items</source>
        <translation>Mostra elementi</translation>
    </message>
    <message>
        <source>Hide Items</source>
        <translation>Nascondi elementi</translation>
    </message>
    <message numerus="yes">
        <source>Pause %n Item(s)</source>
        <translation>
            <numerusform>Metti in pausa %n elemento</numerusform>
            <numerusform>Metti in pausa %n elementi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Resume %n Item(s)</source>
        <translation>
            <numerusform>Riprendi %n elemento</numerusform>
            <numerusform>Riprendi %n elementi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop %n Item(s)</source>
        <translation>
            <numerusform>Ferma %n elemento</numerusform>
            <numerusform>Ferma %n elementi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Retry %n Failed Item(s)</source>
        <translation>
            <numerusform>Riprova %n elemento non riuscito</numerusform>
            <numerusform>Riprova %n elementi non riusciti</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy List Link</source>
        <translation>Copia link della lista</translation>
    </message>
    <message numerus="yes">
        <source>Remove All %n Item(s)</source>
        <translation>
            <numerusform>Rimuovi %n elemento</numerusform>
            <numerusform>Rimuovi tutti i %n elementi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JSONFile</name>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>il disco è di sola lettura</translation>
    </message>
    <message>
        <source>Quillora isn&apos;t allowed to write to %1</source>
        <translation>Quillora non ha il permesso di scrivere in %1</translation>
    </message>
    <message>
        <source>the folder %1 doesn&apos;t exist</source>
        <translation>la cartella %1 non esiste</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>esiste già una cartella con quel nome</translation>
    </message>
    <message>
        <source>the disk reported a read or write error</source>
        <translation>il disco ha segnalato un errore di lettura o scrittura</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: %2.</source>
        <translation>Impossibile salvare %1: %2.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: it holds a number that can&apos;t be written as JSON.</source>
        <translation>Impossibile salvare %1: contiene un numero che non può essere scritto in JSON.</translation>
    </message>
</context>
<context>
    <name>JSONStore</name>
    <message>
        <source>Couldn&apos;t save %1: the unreadable file already there couldn&apos;t be set aside (%2).</source>
        <translation>Impossibile salvare %1: non è stato possibile mettere da parte il file illeggibile già presente (%2).</translation>
    </message>
</context>
<context>
    <name>JobNotificationController</name>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Download completato</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t finish this download. Try again from the queue.</source>
        <translation>Quillora non è riuscito a completare questo download. Riprova dalla coda.</translation>
    </message>
</context>
<context>
    <name>JobText</name>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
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
        <translation>Qualità migliore</translation>
    </message>
    <message>
        <source>Finishing up…</source>
        <translation>Elaborazione finale…</translation>
    </message>
    <message>
        <source>Looking up the link…</source>
        <translation>Analisi del link…</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Avvio…</translation>
    </message>
    <message numerus="yes">
        <source>List of %n items</source>
        <translation>
            <numerusform>Lista di %n elemento</numerusform>
            <numerusform>Lista di %n elementi</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>In coda</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Scaricamento</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>In diretta</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Elaborazione</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Fermato</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Saltato</translation>
    </message>
    <message>
        <source>%L1s left</source>
        <translation>%L1 s rimanenti</translation>
    </message>
    <message>
        <source>%L1 min left</source>
        <translation>%L1 min rimanenti</translation>
    </message>
    <message>
        <source>%L1 h %L2 min left</source>
        <translation>%L1 h %L2 min rimanenti</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n running</source>
        <translation>
            <numerusform>%n in corso</numerusform>
            <numerusform>%n in corso</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n completato</numerusform>
            <numerusform>%n completati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n non riuscito</numerusform>
            <numerusform>%n non riusciti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LinkIntake</name>
    <message>
        <source>This is not a web link.</source>
        <translation>Questo non è un link web.</translation>
    </message>
    <message>
        <source>Only web links (http or https) can be downloaded.</source>
        <translation>Si possono scaricare solo link web (http o https).</translation>
    </message>
    <message>
        <source>This link does not name a website.</source>
        <translation>Questo link non indica alcun sito web.</translation>
    </message>
</context>
<context>
    <name>MediaFileName</name>
    <message>
        <source>Couldn&apos;t move the finished download into %1: %2.</source>
        <translation>Impossibile spostare il download completato in %1: %2.</translation>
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
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Choose where downloads are saved.</source>
        <translation>Scegli dove salvare i download.</translation>
    </message>
    <message>
        <source>Choose the executable to use.</source>
        <translation>Scegli l&apos;eseguibile da usare.</translation>
    </message>
    <message>
        <source>Open the download folder</source>
        <translation>Apri la cartella di download</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>Scegli la cartella di download</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Cancella cronologia…</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Salva in</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Formato predefinito</translation>
    </message>
    <message>
        <source>Video downloads are merged into MP4. Audio keeps its original format unless you choose one.</source>
        <translation>I download video vengono uniti in MP4. L&apos;audio mantiene il formato originale, a meno che tu non ne scelga un altro.</translation>
    </message>
    <message>
        <source>Simultaneous downloads</source>
        <translation>Download simultanei</translation>
    </message>
    <message>
        <source>Organize into a folder per site</source>
        <translation>Organizza in una cartella per sito</translation>
    </message>
    <message>
        <source>Sites that need you to sign in</source>
        <translation>Siti che richiedono l&apos;accesso</translation>
    </message>
    <message>
        <source>Use cookies from</source>
        <translation>Usa i cookie di</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportamento</translation>
    </message>
    <message>
        <source>Suggest links from the clipboard</source>
        <translation>Suggerisci link dagli appunti</translation>
    </message>
    <message>
        <source>Only while the app is open. Quillora never downloads from the clipboard on its own.</source>
        <translation>Solo mentre l&apos;app è aperta. Quillora non scarica mai nulla dagli appunti di propria iniziativa.</translation>
    </message>
    <message>
        <source>Keep the computer awake while downloading</source>
        <translation>Mantieni attivo il computer durante i download</translation>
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
        <translation>Unisce e converte i flussi. Su Automatico, Quillora usa la propria copia integrata.</translation>
    </message>
    <message>
        <source>Choose FFmpeg</source>
        <translation>Scegli FFmpeg</translation>
    </message>
    <message>
        <source>ffprobe</source>
        <translation>ffprobe</translation>
    </message>
    <message>
        <source>Choose ffprobe</source>
        <translation>Scegli ffprobe</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Download history</source>
        <translation>Cronologia dei download</translation>
    </message>
    <message>
        <source>Clearing history doesn&apos;t delete any downloaded files.</source>
        <translation>Cancellare la cronologia non elimina alcun file scaricato.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Clear download history?</source>
        <translation>Cancellare la cronologia dei download?</translation>
    </message>
    <message>
        <source>This removes the list of finished downloads. Your downloaded files are not deleted.</source>
        <translation>Verrà rimossa la lista dei download completati. I file scaricati non verranno eliminati.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message numerus="yes">
        <source>%n at a time</source>
        <translation>
            <numerusform>%n alla volta</numerusform>
            <numerusform>%n alla volta</numerusform>
        </translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>On System, Quillora is light or dark as your desktop prefers.</source>
        <translation>Con Sistema, Quillora è chiaro o scuro secondo la preferenza del desktop.</translation>
    </message>
    <message>
        <source>Choose a cookies file in the Netscape format (cookies.txt) that you exported.</source>
        <translation>Scegli un file di cookie che hai esportato nel formato Netscape (cookies.txt).</translation>
    </message>
    <message>
        <source>Cookies files (*.txt)</source>
        <translation>File di cookie (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Some sites only serve video to a signed-in visitor. Each time it downloads, yt-dlp reads cookies from the browser you choose, or from a cookies file you exported from it (cookies.txt); Quillora never stores them. Chrome-based browsers may ask you to unlock your keyring (GNOME Keyring or KWallet).</source>
        <translation>Alcuni siti mostrano i video solo a chi ha effettuato l’accesso. A ogni download, yt-dlp legge i cookie dal browser scelto o da un file di cookie che hai esportato da esso (cookies.txt); Quillora non li memorizza mai. I browser basati su Chrome potrebbero chiederti di sbloccare il portachiavi (GNOME Keyring o KWallet).</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>%1 · last used profile</source>
        <comment>a browser, when yt-dlp picks the profile</comment>
        <translation>%1 · ultimo profilo usato</translation>
    </message>
    <message>
        <source>A cookies file…</source>
        <translation>Un file di cookie…</translation>
    </message>
    <message>
        <source>Quillora can&apos;t use this file for cookies.</source>
        <translation>Quillora non può usare questo file per i cookie.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Controlla ora</translation>
    </message>
    <message>
        <source>Check for a newer yt-dlp now</source>
        <translation>Cerca ora una versione più recente di yt-dlp</translation>
    </message>
    <message>
        <source>Use the Previous Version</source>
        <translation>Usa la versione precedente</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Motore di download</translation>
    </message>
    <message>
        <source>Fetches the media.</source>
        <translation>Recupera i contenuti multimediali.</translation>
    </message>
    <message>
        <source>Release channel</source>
        <translation>Canale di rilascio</translation>
    </message>
    <message>
        <source>Nightly builds get fixes for sites the day they are made; yt-dlp recommends them to regular users. For Quillora&apos;s own yt-dlp only.</source>
        <translation>Le versioni Nightly ricevono le correzioni per i siti il giorno stesso in cui vengono fatte; yt-dlp le consiglia a chi lo usa abitualmente. Solo per la copia di yt-dlp di Quillora.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Non ancora controllato.</translation>
    </message>
    <message>
        <source>JavaScript runtime</source>
        <translation>Ambiente di esecuzione JavaScript</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Ricerca…</translation>
    </message>
    <message>
        <source>Quillora&apos;s Own (Kept Current)</source>
        <translation>Quello di Quillora (sempre aggiornato)</translation>
    </message>
    <message>
        <source>The One on This System</source>
        <translation>Quello di questo sistema</translation>
    </message>
    <message>
        <source>Choose a File…</source>
        <translation>Scegli un file…</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabile</translation>
    </message>
    <message>
        <source>Nightly</source>
        <translation>Nightly</translation>
    </message>
    <message>
        <source>No yt-dlp was found. Choose Quillora&apos;s own to have it fetched, or install yt-dlp.</source>
        <translation>Nessun yt-dlp trovato. Scegli «Quello di Quillora» per scaricarlo, oppure installa yt-dlp.</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>versione sconosciuta</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) old</source>
        <translation>
            <numerusform>di %n anno fa</numerusform>
            <numerusform>di %n anni fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s) old</source>
        <translation>
            <numerusform>di %n mese fa</numerusform>
            <numerusform>di %n mesi fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) old</source>
        <translation>
            <numerusform>di %n giorno fa</numerusform>
            <numerusform>di %n giorni fa</numerusform>
        </translation>
    </message>
    <message>
        <source>Quillora&apos;s own copy</source>
        <translation>quello di Quillora</translation>
    </message>
    <message>
        <source>installed on this system (%1)</source>
        <translation>installato su questo sistema (%1)</translation>
    </message>
    <message>
        <source>your file (%1)</source>
        <translation>il tuo file (%1)</translation>
    </message>
    <message>
        <source>Quillora is fetching its own copy; until it is ready, this one is used.</source>
        <translation>Quillora sta scaricando la propria copia; finché non è pronta, viene usata questa.</translation>
    </message>
    <message>
        <source>Quillora&apos;s own copy isn&apos;t there yet, so this one is used. Press Check Now to fetch it.</source>
        <translation>La copia di Quillora non c&apos;è ancora, perciò viene usata questa. Premi Controlla ora per scaricarla.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Controllo…</translation>
    </message>
    <message>
        <source>Last checked %1: %2</source>
        <translation>Ultimo controllo il %1: %2</translation>
    </message>
    <message>
        <source>None found. Some sites need one: Quillora fetches deno for its own yt-dlp; with another yt-dlp, install deno.</source>
        <translation>Nessuno trovato. Alcuni siti ne richiedono uno: Quillora scarica deno per la propria copia di yt-dlp; con un altro yt-dlp, installa deno.</translation>
    </message>
    <message>
        <source>%1, Quillora&apos;s own</source>
        <translation>%1, quello di Quillora</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Go back to yt-dlp %1.</source>
        <translation>Torna a yt-dlp %1.</translation>
    </message>
    <message>
        <source>Now: FFmpeg %1.</source>
        <translation>Ora: FFmpeg %1.</translation>
    </message>
    <message>
        <source>FFmpeg was not found.</source>
        <translation>FFmpeg non trovato.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>%1&apos;s cookies can&apos;t be read on Linux, so Quillora downloads without cookies. If a site needs you signed in, pick another browser under Settings › Use cookies from.</source>
        <translation>I cookie di %1 non si possono leggere su Linux, quindi Quillora scarica senza cookie. Se un sito richiede l’accesso, scegli un altro browser in Impostazioni › Usa i cookie di.</translation>
    </message>
    <message>
        <source>Quillora doesn&apos;t know the browser your settings name for cookies, so it downloads without cookies. If a site needs you signed in, pick a browser under Settings › Use cookies from.</source>
        <translation>Quillora non conosce il browser indicato nelle impostazioni per i cookie, quindi scarica senza cookie. Se un sito richiede l’accesso, scegli un browser in Impostazioni › Usa i cookie di.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Quillora did not understand the request.</source>
        <translation>Quillora non ha compreso la richiesta.</translation>
    </message>
</context>
<context>
    <name>YtDlpUpdater</name>
    <message>
        <source>Couldn&apos;t save the download from %1 (%2).</source>
        <translation>Impossibile salvare il download da %1 (%2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1 (%2).</source>
        <translation>Impossibile raggiungere %1 (%2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1 (%2).</source>
        <translation>Impossibile scrivere %1 (%2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t make %1 executable (%2).</source>
        <translation>Impossibile rendere eseguibile %1 (%2).</translation>
    </message>
    <message>
        <source>Unexpected response from GitHub (%1).</source>
        <translation>Risposta inattesa da GitHub (%1).</translation>
    </message>
    <message>
        <source>The downloaded yt-dlp didn&apos;t run correctly (%1).</source>
        <translation>La copia di yt-dlp scaricata non è stata eseguita correttamente (%1).</translation>
    </message>
    <message>
        <source>The downloaded yt-dlp didn&apos;t match its published checksum.</source>
        <translation>La copia di yt-dlp scaricata non corrisponde al checksum pubblicato.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the folder %1.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t set the time of %1 (%2).</source>
        <translation>Impossibile impostare la data di modifica di %1 (%2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the installed yt-dlp version.</source>
        <translation>Impossibile leggere la versione di yt-dlp installata.</translation>
    </message>
    <message>
        <source>The release description from GitHub isn&apos;t valid JSON (%1).</source>
        <translation>La descrizione della versione su GitHub non è un JSON valido (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a temporary file for the download (%1).</source>
        <translation>Impossibile creare un file temporaneo per il download (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the download (%1).</source>
        <translation>Impossibile leggere il download (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t put the new yt-dlp in place at %1 (%2).</source>
        <translation>Impossibile collocare la nuova copia di yt-dlp in %1 (%2).</translation>
    </message>
    <message>
        <source>The downloaded yt-dlp didn&apos;t answer when asked for its version, so it wasn&apos;t installed.</source>
        <translation>Lo yt-dlp scaricato non ha risposto alla richiesta della sua versione, quindi non è stato installato.</translation>
    </message>
    <message>
        <source>The installed yt-dlp didn&apos;t answer when asked for its version.</source>
        <translation>Lo yt-dlp installato non ha risposto alla richiesta della sua versione.</translation>
    </message>
    <message>
        <source>Quillora fetches its tools only over https and refused %1.</source>
        <translation>Quillora scarica i propri strumenti solo tramite https e ha rifiutato %1.</translation>
    </message>
    <message>
        <source>The checksums of this yt-dlp release aren&apos;t signed with yt-dlp&apos;s release key (%1), so it wasn&apos;t installed.</source>
        <translation>I checksum di questa versione di yt-dlp non sono firmati con la chiave di rilascio di yt-dlp (%1), quindi non è stata installata.</translation>
    </message>
    <message>
        <source>There is no previous yt-dlp to go back to.</source>
        <translation>Non c&apos;è una versione precedente di yt-dlp a cui tornare.</translation>
    </message>
    <message>
        <source>Couldn&apos;t put the previous yt-dlp back (%1).</source>
        <translation>Impossibile ripristinare la versione precedente di yt-dlp (%1).</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Quillora is already running but did not answer. Close it, or end it if it hangs, and try again.
</source>
        <translation>Quillora è già in esecuzione ma non ha risposto. Chiudilo (o terminalo se è bloccato) e riprova.
</translation>
    </message>
    <message numerus="yes">
        <source>Added %n link(s) to Quillora.</source>
        <translation>
            <numerusform>%n link aggiunto a Quillora.</numerusform>
            <numerusform>%n link aggiunti a Quillora.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n link(s) already in the queue or not usable.</source>
        <translation>
            <numerusform>%n link ignorato perché già in coda o non utilizzabile.</numerusform>
            <numerusform>%n link ignorati perché già in coda o non utilizzabili.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillora</name>
    <message>
        <source>Unexpected response from deno&apos;s release service (%1).</source>
        <translation>Risposta inattesa dal servizio di rilascio di deno (%1).</translation>
    </message>
</context>
<context>
    <name>quillora::AboutDialog</name>
    <message>
        <source>About Quillora</source>
        <translation>Informazioni su Quillora</translation>
    </message>
    <message>
        <source>Paste. Download. Keep.</source>
        <translation>Incolla. Scarica. Conserva.</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Quillora developers.
Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later), with no warranty.</source>
        <translation>Copyright © 2026 gli sviluppatori di Quillora.
Software libero distribuito secondo la GNU General Public License, versione 3 o successiva (GPL-3.0-or-later), senza alcuna garanzia.</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Versione %1 (build %2)</translation>
    </message>
</context>
<context>
    <name>quillora::AppDelegate</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Quit Quillora</source>
        <translation>Esci da Quillora</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fi&amp;nestra</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Quillora Help</source>
        <translation>Guida di Quillora</translation>
    </message>
    <message>
        <source>About Quillora</source>
        <translation>Informazioni su Quillora</translation>
    </message>
    <message>
        <source>Paste. Download. Keep.</source>
        <translation>Incolla. Scarica. Conserva.</translation>
    </message>
    <message>
        <source>Everything works from the keyboard:</source>
        <translation>Tutto funziona con la tastiera:</translation>
    </message>
    <message>
        <source>%1 pastes links into the link field and %2 adds them to the queue.</source>
        <translation>%1 incolla i link nel campo dei link e %2 li aggiunge alla coda.</translation>
    </message>
    <message>
        <source>%1 and %2 move through the link field, the format, Download, Settings, the Queue and History tabs and the list; %3 presses what has the ring.</source>
        <translation>%1 e %2 passano dal campo dei link al formato, a Scarica, alle Impostazioni, alle schede Coda e Cronologia e all’elenco; %3 preme ciò che ha il contorno.</translation>
    </message>
    <message>
        <source>In the list, %1 and %2 go from row to row, %3 reaches the row&apos;s buttons, and %4 or %5 opens its menu with every action of the row.</source>
        <translation>Nell’elenco, %1 e %2 passano da una riga all’altra, %3 raggiunge i pulsanti della riga e %4 o %5 apre il suo menu con tutte le azioni.</translation>
    </message>
    <message>
        <source>%1 opens Settings, %2 closes Settings, this help and About, %3 shows this help, %4 minimizes the window and %5 quits.</source>
        <translation>%1 apre le Impostazioni, %2 chiude le Impostazioni, questa guida e Informazioni, %3 mostra questa guida, %4 riduce a icona la finestra e %5 esce da Quillora.</translation>
    </message>
    <message>
        <source>%1 opens the menus. The Edit menu works on the field you were in: %2 undo, %3 redo, %4 cut, %5 copy, %6 paste, %7 select all.</source>
        <translation>%1 apre i menu. Il menu Modifica agisce sul campo in cui eri: %2 annulla, %3 ripeti, %4 taglia, %5 copia, %6 incolla, %7 seleziona tutto.</translation>
    </message>
    <message>
        <source>Paste one or more links into the link field and press Download. Open Settings to choose the save location, format, tools, and appearance.</source>
        <translation>Incolla uno o più link nel campo dei link e premi Scarica. Apri le Impostazioni per scegliere dove salvare, il formato, gli strumenti e l’aspetto.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message numerus="yes">
        <source>%n download(s) is/are running. Quit and resume them next time?</source>
        <translation>
            <numerusform>%n download è in corso. Uscire e riprenderlo la prossima volta?</numerusform>
            <numerusform>%n download sono in corso. Uscire e riprenderli la prossima volta?</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Rimuovi completati</translation>
    </message>
</context>
<context>
    <name>quillora::AppModel</name>
    <message>
        <source>No valid URLs found in the input.</source>
        <translation>Nessun link valido trovato nel testo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save settings.</source>
        <translation>Impossibile salvare le impostazioni.</translation>
    </message>
    <message>
        <source>Couldn&apos;t clear history.</source>
        <translation>Impossibile cancellare la cronologia.</translation>
    </message>
    <message>
        <source>History cleared.</source>
        <translation>Cronologia cancellata.</translation>
    </message>
    <message numerus="yes">
        <source>Adding %n item(s).</source>
        <translation>
            <numerusform>Aggiunta di %n elemento.</numerusform>
            <numerusform>Aggiunta di %n elementi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n unsupported or invalid link(s).</source>
        <translation>
            <numerusform>%n link non supportato o non valido è stato ignorato.</numerusform>
            <numerusform>%n link non supportati o non validi sono stati ignorati.</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no finished downloads in the queue.</source>
        <translation>Non ci sono download completati in coda.</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %n finished download(s) from the queue; the history keeps them.</source>
        <translation>
            <numerusform>%n download completato rimosso dalla coda; la cronologia lo conserva.</numerusform>
            <numerusform>%n download completati rimossi dalla coda; la cronologia li conserva.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillora::BrandLogo</name>
    <message>
        <source>Quillora logo</source>
        <translation>Logo di Quillora</translation>
    </message>
</context>
<context>
    <name>quillora::ClipboardSuggestions</name>
    <message>
        <source>Links from the clipboard: press Download to add them.</source>
        <translation>Link dagli appunti: premi Scarica per aggiungerli.</translation>
    </message>
</context>
<context>
    <name>quillora::DenoUpdater</name>
    <message>
        <source>The deno download isn&apos;t a zip archive (%1).</source>
        <translation>Il download di deno non è un archivio zip (%1).</translation>
    </message>
    <message>
        <source>The deno download is damaged (%1).</source>
        <translation>Il download di deno è danneggiato (%1).</translation>
    </message>
    <message>
        <source>The deno download unpacks to more than expected, so it wasn&apos;t installed.</source>
        <translation>Il download di deno, una volta estratto, è più grande del previsto, quindi non è stato installato.</translation>
    </message>
    <message>
        <source>The deno download doesn&apos;t hold the deno program.</source>
        <translation>Il download di deno non contiene il programma deno.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the folder %1.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1 (%2).</source>
        <translation>Impossibile scrivere %1 (%2).</translation>
    </message>
    <message>
        <source>The downloaded deno didn&apos;t match its published checksum.</source>
        <translation>La copia di deno scaricata non corrisponde al checksum pubblicato.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make %1 executable (%2).</source>
        <translation>Impossibile rendere eseguibile %1 (%2).</translation>
    </message>
    <message>
        <source>The downloaded deno didn&apos;t run correctly (reported %1, expected %2).</source>
        <translation>La copia di deno scaricata non è stata eseguita correttamente (ha indicato %1 invece di %2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t put the new deno in place at %1 (%2).</source>
        <translation>Impossibile collocare la nuova copia di deno in %1 (%2).</translation>
    </message>
</context>
<context>
    <name>quillora::HistoryPane</name>
    <message>
        <source>No downloads yet</source>
        <translation>Ancora nessun download</translation>
    </message>
    <message>
        <source>Finished downloads appear here. History stays on this computer and can be cleared in Settings.</source>
        <translation>I download completati compaiono qui. La cronologia resta su questo computer e può essere cancellata nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Finished downloads</source>
        <translation>Download completati</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copia link</translation>
    </message>
    <message numerus="yes">
        <source>Show %n File(s) in Folder</source>
        <translation>
            <numerusform>Mostra %n file nella cartella</numerusform>
            <numerusform>Mostra %n file nella cartella</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Link(s)</source>
        <translation>
            <numerusform>Copia %n link</numerusform>
            <numerusform>Copia %n link</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillora::HistoryRowOverlay</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
</context>
<context>
    <name>quillora::JobCardDelegate</name>
    <message numerus="yes">
        <source>Download all %n items</source>
        <translation>
            <numerusform>Scarica %n elemento</numerusform>
            <numerusform>Scarica tutti i %n elementi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download the first %n</source>
        <translation>
            <numerusform>Scarica solo il primo (%n)</numerusform>
            <numerusform>Scarica i primi %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Ferma registrazione</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Rimuovi dalla lista</translation>
    </message>
    <message numerus="yes">
        <source>Download All %n Items</source>
        <translation>
            <numerusform>Scarica %n elemento</numerusform>
            <numerusform>Scarica tutti i %n elementi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download the First %n</source>
        <translation>
            <numerusform>Scarica solo il primo (%n)</numerusform>
            <numerusform>Scarica i primi %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose How Many…</source>
        <translation>Scegli quanti…</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Ferma registrazione</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>Copy Error Details</source>
        <translation>Copia dettagli dell&apos;errore</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Rimuovi dalla lista</translation>
    </message>
</context>
<context>
    <name>quillora::MainContent</name>
    <message>
        <source>Queue</source>
        <translation>Coda</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Quillora</source>
        <translation>Quillora</translation>
    </message>
    <message>
        <source>Paste. Download. Keep.</source>
        <translation>Incolla. Scarica. Conserva.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Paste a video or stream link…</source>
        <translation>Incolla il link di un video o di una diretta…</translation>
    </message>
    <message>
        <source>Paste one or more links, separated by spaces or commas</source>
        <translation>Incolla uno o più link, separati da spazi o virgole</translation>
    </message>
    <message>
        <source>Link to download</source>
        <translation>Link da scaricare</translation>
    </message>
    <message>
        <source>Download format</source>
        <translation>Formato di download</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Add to the queue (Return)</source>
        <translation>Aggiungi alla coda (Invio)</translation>
    </message>
    <message>
        <source>Paste a link to download.</source>
        <translation>Incolla un link da scaricare.</translation>
    </message>
    <message>
        <source>The clipboard holds no link to download.</source>
        <translation>Gli appunti non contengono alcun link da scaricare.</translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>La cartella «%1» non esiste.</translation>
    </message>
    <message numerus="yes">
        <source>%n active download(s)</source>
        <translation>
            <numerusform>%n download attivo</numerusform>
            <numerusform>%n download attivi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more part(s) of the text could not be used either.</source>
        <translation>
            <numerusform>Anche un’altra parte del testo non è utilizzabile.</numerusform>
            <numerusform>Anche altre %n parti del testo non sono utilizzabili.</numerusform>
        </translation>
    </message>
    <message>
        <source>The pasted text is too long for the link field and holds no link to download.</source>
        <translation>Il testo incollato è troppo lungo per il campo dei link e non contiene alcun link da scaricare.</translation>
    </message>
    <message>
        <source>The pasted list is too long for the link field, so its links went straight to the queue.</source>
        <translation>L’elenco incollato è troppo lungo per il campo dei link, quindi i suoi link sono stati aggiunti direttamente alla coda.</translation>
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
        <translation>Liste</translation>
    </message>
</context>
<context>
    <name>quillora::QueuePane</name>
    <message>
        <source>Ready when you are</source>
        <translation>Pronto quando vuoi</translation>
    </message>
    <message>
        <source>Paste a link from YouTube, Vimeo, a live stream, or almost any video site, then press Download.</source>
        <translation>Incolla un link da YouTube, da Vimeo, da una diretta o da quasi qualsiasi sito di video, poi premi Scarica.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Download Part of the List</source>
        <translation>Scarica parte della lista</translation>
    </message>
    <message>
        <source>How many items of “%1” should be downloaded, starting with the first?</source>
        <translation>Quanti elementi di «%1» vuoi scaricare, a partire dal primo?</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Rimuovi completati</translation>
    </message>
    <message numerus="yes">
        <source>Pause %n Job(s)</source>
        <translation>
            <numerusform>Metti in pausa %n download</numerusform>
            <numerusform>Metti in pausa %n download</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Resume %n Job(s)</source>
        <translation>
            <numerusform>Riprendi %n download</numerusform>
            <numerusform>Riprendi %n download</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop %n Job(s)</source>
        <translation>
            <numerusform>Ferma %n download</numerusform>
            <numerusform>Ferma %n download</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Retry %n Job(s)</source>
        <translation>
            <numerusform>Riprova %n download</numerusform>
            <numerusform>Riprova %n download</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Link(s)</source>
        <translation>
            <numerusform>Copia %n link</numerusform>
            <numerusform>Copia %n link</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Show %n File(s) in Folder</source>
        <translation>
            <numerusform>Mostra %n file nella cartella</numerusform>
            <numerusform>Mostra %n file nella cartella</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n Job(s)</source>
        <translation>
            <numerusform>Rimuovi %n download</numerusform>
            <numerusform>Rimuovi %n download</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Jobs</source>
        <translation>Rimuovi download</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n job(s) from the queue?</source>
        <translation>
            <numerusform>Rimuovere %n download dalla coda?</numerusform>
            <numerusform>Rimuovere %n download dalla coda?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them are downloading. They will be stopped, and what they have downloaded so far will be deleted.</source>
        <translation>
            <numerusform>%n di questi è in corso. Verrà fermato e quanto scaricato finora verrà eliminato.</numerusform>
            <numerusform>%n di questi sono in corso. Verranno fermati e quanto scaricato finora verrà eliminato.</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>quillora::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
</TS>
