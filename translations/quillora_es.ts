<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>Ejecuta «quillora --help» para ver las opciones.</translation>
    </message>
    <message>
        <source>Usage: quillora [options] [links…]</source>
        <translation>Uso: quillora [opciones] [enlaces…]</translation>
    </message>
    <message>
        <source>Downloads video and audio from web links with yt-dlp.
Links given here are added to the queue of the Quillora window; when Quillora is already running, they are handed to it.</source>
        <translation>Descarga vídeo y audio de enlaces web con yt-dlp.
Los enlaces indicados aquí se añaden a la cola de la ventana de Quillora; si Quillora ya está en ejecución, se entregan a la instancia abierta.</translation>
    </message>
    <message>
        <source>Show these options and exit.</source>
        <translation>Muestra estas opciones y sale.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>Download the links as NAME: %1. Without it, the format last chosen in the window.</source>
        <translation>Descarga los enlaces en el formato NOMBRE: %1. Sin esta opción, se usa el último formato elegido en la ventana.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>Save the links&apos; files in DIR instead of the download folder.</source>
        <translation>Guarda los archivos de los enlaces en CARPETA en lugar de en la carpeta de descargas.</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>CARPETA</translation>
    </message>
    <message>
        <source>Add the links on the clipboard.</source>
        <translation>Añade los enlaces del portapapeles.</translation>
    </message>
    <message>
        <source>Web links (http or https) to download.</source>
        <translation>Enlaces web (http o https) que descargar.</translation>
    </message>
    <message>
        <source>[links…]</source>
        <translation>[enlaces…]</translation>
    </message>
    <message>
        <source>--format and --folder apply to links; name at least one link.</source>
        <translation>--format y --folder se aplican a enlaces; indica al menos un enlace.</translation>
    </message>
    <message>
        <source>“%1” is not a format. Choose one of: %2.</source>
        <translation>«%1» no es un formato. Elige uno de estos: %2.</translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>La carpeta «%1» no existe.</translation>
    </message>
    <message>
        <source>“%1” is not a folder.</source>
        <translation>«%1» no es una carpeta.</translation>
    </message>
    <message>
        <source>The folder “%1” cannot be written to.</source>
        <translation>No se puede escribir en la carpeta «%1».</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>None of the links can be downloaded; nothing was added.</source>
        <translation>No se puede descargar ninguno de los enlaces; no se ha añadido nada.</translation>
    </message>
</context>
<context>
    <name>CookiesFile</name>
    <message>
        <source>Quillora can&apos;t open “%1”. Choose a cookies file you can read.</source>
        <translation>Quillora no puede abrir «%1». Elige un archivo de cookies que puedas leer.</translation>
    </message>
    <message>
        <source>“%1” holds no cookies. Sign in to the site in your browser, export its cookies again and choose the new file.</source>
        <translation>«%1» no contiene cookies. Inicia sesión en el sitio con tu navegador, vuelve a exportar sus cookies y elige el archivo nuevo.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a cookies file. Export your cookies in the Netscape format (cookies.txt) with a browser extension and choose that file.</source>
        <translation>«%1» no es un archivo de cookies. Exporta tus cookies en formato Netscape (cookies.txt) con una extensión del navegador y elige ese archivo.</translation>
    </message>
    <message>
        <source>“%1” holds cookies in JSON, which yt-dlp can&apos;t read. Export them again in the Netscape format (cookies.txt).</source>
        <translation>«%1» contiene cookies en JSON, un formato que yt-dlp no puede leer. Vuelve a exportarlas en formato Netscape (cookies.txt).</translation>
    </message>
    <message>
        <source>“%1” doesn&apos;t start with the line “# Netscape HTTP Cookie File”, which yt-dlp needs. Export your cookies again, or add that line at the top of the file.</source>
        <translation>«%1» no empieza con la línea «# Netscape HTTP Cookie File», que yt-dlp necesita. Vuelve a exportar tus cookies o añade esa línea al principio del archivo.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>Unknown title</source>
        <translation>Título desconocido</translation>
    </message>
</context>
<context>
    <name>DownloadProgress</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>DownloadQueue</name>
    <message>
        <source>Couldn&apos;t read %1&apos;s cookies, so Quillora tried without them.</source>
        <translation>No se pudieron leer las cookies de %1, así que Quillora lo intentó sin ellas.</translation>
    </message>
    <message>
        <source>The chosen format wasn&apos;t offered, so Quillora downloaded the best available one.</source>
        <translation>El formato elegido no estaba disponible, así que Quillora descargó el mejor disponible.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the cookies file “%1”, so Quillora tried without it.</source>
        <translation>No se pudo leer el archivo de cookies «%1», así que Quillora lo intentó sin él.</translation>
    </message>
</context>
<context>
    <name>DownloaderNotice</name>
    <message>
        <source>yt-dlp notice</source>
        <translation>Aviso de yt-dlp</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir configuración</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t fetch its own yt-dlp, and this computer has none, so nothing can be downloaded yet. %1</source>
        <translation>Quillora no pudo descargar su propio yt-dlp y este equipo no tiene ninguno, así que aún no se puede descargar nada. %1</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t fetch its own yt-dlp, so downloads use the one on this system (%1) until it can. %2</source>
        <translation>Quillora no pudo descargar su propio yt-dlp, así que las descargas usan el de este sistema (%1) hasta que lo consiga. %2</translation>
    </message>
    <message>
        <source>Quillora is fetching its own yt-dlp. Until it is ready, downloads use the one on this system (%1).</source>
        <translation>Quillora está descargando su propio yt-dlp. Hasta que esté listo, las descargas usan el de este sistema (%1).</translation>
    </message>
    <message>
        <source>Quillora&apos;s own yt-dlp (%1) couldn&apos;t be kept current and may no longer work with today&apos;s sites. %2</source>
        <translation>El yt-dlp propio de Quillora (%1) no se pudo mantener al día y puede que ya no funcione con los sitios actuales. %2</translation>
    </message>
    <message>
        <source>The yt-dlp in use (%1) is more than 90 days old and may no longer work with today&apos;s sites. Choose Quillora&apos;s own, kept current, in Settings › Downloader.</source>
        <translation>El yt-dlp en uso (%1) tiene más de 90 días y puede que ya no funcione con los sitios actuales. Elige «El de Quillora (siempre al día)» en Configuración › Motor de descarga.</translation>
    </message>
</context>
<context>
    <name>DownloaderStatus</name>
    <message>
        <source>Up to date.</source>
        <translation>Al día.</translation>
    </message>
    <message>
        <source>Updated from %1 to %2.</source>
        <translation>Actualizado de %1 a %2.</translation>
    </message>
    <message>
        <source>Installed %1.</source>
        <translation>Se instaló %1.</translation>
    </message>
</context>
<context>
    <name>FailureAdvisor</name>
    <message>
        <source>The download failed.</source>
        <translation>La descarga ha fallado.</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t read %1&apos;s cookies. Check that %1 is installed and has been opened at least once, unlock your keyring if your desktop asks, or pick another browser in Settings.</source>
        <translation>Quillora no pudo leer las cookies de %1. Comprueba que %1 está instalado y que lo has abierto al menos una vez, desbloquea tu llavero si el escritorio te lo pide o elige otro navegador en Configuración.</translation>
    </message>
    <message>
        <source>FFmpeg is needed to finish this download. Install it with your package manager (for example: sudo apt install ffmpeg) or set its location in Settings.</source>
        <translation>Se necesita FFmpeg para terminar esta descarga. Instálalo con tu gestor de paquetes (por ejemplo: sudo apt install ffmpeg) o indica su ubicación en Configuración.</translation>
    </message>
    <message>
        <source>This video is protected by DRM, so it can&apos;t be downloaded.</source>
        <translation>Este vídeo está protegido con DRM, así que no se puede descargar.</translation>
    </message>
    <message>
        <source>This video is only for the channel&apos;s paying members. If you are one, sign in to the site in %1, then press Retry.</source>
        <translation>Este vídeo es solo para los miembros de pago del canal. Si eres uno de ellos, inicia sesión en el sitio con %1 y después pulsa Reintentar.</translation>
    </message>
    <message>
        <source>This video is only for the channel&apos;s paying members. If you are one, sign in to the site in your browser, choose that browser under Settings › Use cookies from, then press Retry.</source>
        <translation>Este vídeo es solo para los miembros de pago del canal. Si eres uno de ellos, inicia sesión en el sitio con tu navegador, elige ese navegador en Configuración › Usar cookies de y después pulsa Reintentar.</translation>
    </message>
    <message>
        <source>This live stream hasn&apos;t started yet. Press Retry once it&apos;s live.</source>
        <translation>Esta emisión en directo aún no ha empezado. Pulsa Reintentar cuando esté en directo.</translation>
    </message>
    <message>
        <source>This list has no videos to download.</source>
        <translation>Esta lista no tiene vídeos que descargar.</translation>
    </message>
    <message>
        <source>This site only shows the video to a signed-in visitor. Sign in to the site in %1, then press Retry.</source>
        <translation>Este sitio solo muestra el vídeo a quien ha iniciado sesión. Inicia sesión en el sitio con %1 y después pulsa Reintentar.</translation>
    </message>
    <message>
        <source>This site only shows the video to a signed-in visitor. Sign in to it in your browser, choose that browser under Settings › Use cookies from, then press Retry.</source>
        <translation>Este sitio solo muestra el vídeo a quien ha iniciado sesión. Inicia sesión en él con tu navegador, elige ese navegador en Configuración › Usar cookies de y después pulsa Reintentar.</translation>
    </message>
    <message>
        <source>This video isn&apos;t available in your region.</source>
        <translation>Este vídeo no está disponible en tu región.</translation>
    </message>
    <message>
        <source>The stream isn&apos;t live right now. Press Retry once it has started.</source>
        <translation>La emisión no está en directo ahora mismo. Pulsa Reintentar cuando haya empezado.</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t find a video at this link. Try the link of the video&apos;s own page.</source>
        <translation>Quillora no encontró ningún vídeo en este enlace. Prueba con el enlace de la página del propio vídeo.</translation>
    </message>
    <message>
        <source>The video couldn&apos;t be found. It may have been removed or made private, or the link may be incomplete.</source>
        <translation>No se encontró el vídeo. Puede que se haya eliminado o hecho privado, o que el enlace esté incompleto.</translation>
    </message>
    <message>
        <source>The site refused the download (HTTP 403). Some sites only allow playback inside their own pages.</source>
        <translation>El sitio rechazó la descarga (HTTP 403). Algunos sitios solo permiten la reproducción dentro de sus propias páginas.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the site. Check your internet connection, then press Retry.</source>
        <translation>No se pudo conectar con el sitio. Comprueba tu conexión a internet y después pulsa Reintentar.</translation>
    </message>
    <message>
        <source>The server at %1 refused the connection. Check that it is running, then press Retry.</source>
        <translation>El servidor de %1 ha rechazado la conexión. Comprueba que está en marcha y después pulsa Reintentar.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server at %1. Check that it is running and connected to your network, then press Retry.</source>
        <translation>No se pudo conectar con el servidor de %1. Comprueba que está en marcha y conectado a tu red, y después pulsa Reintentar.</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t read the cookies file “%1”. Export your cookies from the browser again, or choose another file in Settings.</source>
        <translation>Quillora no pudo leer el archivo de cookies «%1». Vuelve a exportar tus cookies desde el navegador o elige otro archivo en Configuración.</translation>
    </message>
    <message>
        <source>This video is only for the channel&apos;s paying members. If you are one, sign in to the site in your browser, export its cookies to “%1” again, then press Retry.</source>
        <translation>Este vídeo es solo para los miembros de pago del canal. Si eres uno de ellos, inicia sesión en el sitio con tu navegador, vuelve a exportar sus cookies a «%1» y después pulsa Reintentar.</translation>
    </message>
    <message>
        <source>The site wants to be sure you&apos;re not a bot. Sign in to the site in %1, then press Retry.</source>
        <translation>El sitio quiere asegurarse de que no eres un bot. Inicia sesión en el sitio con %1 y después pulsa Reintentar.</translation>
    </message>
    <message>
        <source>The site wants to be sure you&apos;re not a bot. Sign in to it in your browser, choose that browser under Settings › Use cookies from, then press Retry.</source>
        <translation>El sitio quiere asegurarse de que no eres un bot. Inicia sesión en él con tu navegador, elige ese navegador en Configuración › Usar cookies de y después pulsa Reintentar.</translation>
    </message>
    <message>
        <source>The site is turning requests away because too many came from this computer. Wait a few minutes, then press Retry. Quillora waits a minute before its next download from this site.</source>
        <translation>El sitio está rechazando peticiones porque han llegado demasiadas desde este equipo. Espera unos minutos y después pulsa Reintentar. Quillora espera un minuto antes de su siguiente descarga de este sitio.</translation>
    </message>
    <message>
        <source>The site doesn&apos;t offer this video in the chosen format, nor in any other that Quillora could download.</source>
        <translation>El sitio no ofrece este vídeo en el formato elegido ni en ningún otro que Quillora pueda descargar.</translation>
    </message>
    <message>
        <source>The server sent no data for this file. Press Retry to try again; what has arrived so far is kept.</source>
        <translation>El servidor no envió ningún dato de este archivo. Pulsa Reintentar para volver a intentarlo; lo que ya ha llegado se conserva.</translation>
    </message>
    <message>
        <source>The server stopped sending before the file was complete. Press Retry to download the rest.</source>
        <translation>El servidor dejó de enviar antes de que el archivo estuviera completo. Pulsa Reintentar para descargar el resto.</translation>
    </message>
    <message>
        <source>The downloaded file is incomplete or damaged, most likely because the server stopped sending early. Press Retry to download it again.</source>
        <translation>El archivo descargado está incompleto o dañado, probablemente porque el servidor dejó de enviar antes de tiempo. Pulsa Reintentar para descargarlo de nuevo.</translation>
    </message>
    <message>
        <source>The disk is full. Free up some space on it, then press Retry.</source>
        <translation>El disco está lleno. Libera algo de espacio en él y después pulsa Reintentar.</translation>
    </message>
    <message>
        <source>The disk is full. Quillora keeps downloads in %1 until they are finished, and only %2 is free there. Free up space on that disk, then press Retry.</source>
        <translation>El disco está lleno. Quillora guarda las descargas en %1 hasta que terminan, y allí solo quedan %2 libres. Libera espacio en ese disco y después pulsa Reintentar.</translation>
    </message>
    <message>
        <source>The disk of the download folder %1 is full: only %2 is free there. Free up space on it or choose another download folder in Settings, then press Retry.</source>
        <translation>El disco de la carpeta de descargas %1 está lleno: solo quedan %2 libres. Libera espacio en él o elige otra carpeta de descargas en Configuración, y después pulsa Reintentar.</translation>
    </message>
    <message>
        <source>This site only shows the video to a signed-in visitor, and the cookies in “%1” didn&apos;t get you in. Sign in to the site in your browser, export its cookies to that file again, then press Retry.</source>
        <translation>Este sitio solo muestra el vídeo a quien ha iniciado sesión, y las cookies de «%1» no te han dado acceso. Inicia sesión en el sitio con tu navegador, vuelve a exportar sus cookies a ese archivo y después pulsa Reintentar.</translation>
    </message>
    <message>
        <source>The site wants to be sure you&apos;re not a bot, and the cookies in “%1” didn&apos;t get you past it. Sign in to the site in your browser, export its cookies to that file again, then press Retry.</source>
        <translation>El sitio quiere asegurarse de que no eres un bot, y las cookies de «%1» no han bastado para convencerlo. Inicia sesión en el sitio con tu navegador, vuelve a exportar sus cookies a ese archivo y después pulsa Reintentar.</translation>
    </message>
    <message>
        <source>YouTube now needs a JavaScript runtime, and yt-dlp couldn&apos;t use one. Quillora&apos;s own copy of yt-dlp brings deno along: check that yt-dlp is set to Quillora&apos;s own in Settings › Downloader, or install deno, then press Retry.</source>
        <translation>YouTube ahora necesita un entorno de ejecución de JavaScript, y yt-dlp no pudo usar ninguno. La copia propia de yt-dlp de Quillora trae deno consigo: comprueba que en Configuración › Motor de descarga yt-dlp esté en «El de Quillora», o instala deno, y después pulsa Reintentar.</translation>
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
        <translation>Mejor vídeo</translation>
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
            <numerusform>Mostrar %n elemento</numerusform>
            <numerusform>Mostrar los %n elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Hide the items</source>
        <translation>Ocultar los elementos</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pausar todo</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>Reanudar todo</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>Detener todo</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>Reintentar los fallidos</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Quitar todo</translation>
    </message>
    <message>
        <source>Show Items</source>
        <translation>Mostrar elementos</translation>
    </message>
    <message>
        <source>Hide Items</source>
        <translation>Ocultar elementos</translation>
    </message>
    <message numerus="yes">
        <source>Pause %n Item(s)</source>
        <translation>
            <numerusform>Pausar %n elemento</numerusform>
            <numerusform>Pausar %n elementos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Resume %n Item(s)</source>
        <translation>
            <numerusform>Reanudar %n elemento</numerusform>
            <numerusform>Reanudar %n elementos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop %n Item(s)</source>
        <translation>
            <numerusform>Detener %n elemento</numerusform>
            <numerusform>Detener %n elementos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Retry %n Failed Item(s)</source>
        <translation>
            <numerusform>Reintentar %n elemento fallido</numerusform>
            <numerusform>Reintentar %n elementos fallidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy List Link</source>
        <translation>Copiar enlace de la lista</translation>
    </message>
    <message numerus="yes">
        <source>Remove All %n Item(s)</source>
        <translation>
            <numerusform>Quitar %n elemento</numerusform>
            <numerusform>Quitar los %n elementos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JSONFile</name>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>Quillora isn&apos;t allowed to write to %1</source>
        <translation>Quillora no tiene permiso para escribir en %1</translation>
    </message>
    <message>
        <source>the folder %1 doesn&apos;t exist</source>
        <translation>la carpeta %1 no existe</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>ya hay una carpeta con ese nombre</translation>
    </message>
    <message>
        <source>the disk reported a read or write error</source>
        <translation>el disco informó de un error de lectura o escritura</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: %2.</source>
        <translation>No se pudo guardar %1: %2.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: it holds a number that can&apos;t be written as JSON.</source>
        <translation>No se pudo guardar %1: contiene un número que no se puede escribir como JSON.</translation>
    </message>
</context>
<context>
    <name>JSONStore</name>
    <message>
        <source>Couldn&apos;t save %1: the unreadable file already there couldn&apos;t be set aside (%2).</source>
        <translation>No se pudo guardar %1: no se pudo apartar el archivo ilegible que ya había allí (%2).</translation>
    </message>
</context>
<context>
    <name>JobNotificationController</name>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Descarga completada</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t finish this download. Try again from the queue.</source>
        <translation>Quillora no pudo completar esta descarga. Vuelve a intentarlo desde la cola.</translation>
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
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Mejor calidad</translation>
    </message>
    <message>
        <source>Finishing up…</source>
        <translation>Finalizando…</translation>
    </message>
    <message>
        <source>Looking up the link…</source>
        <translation>Analizando el enlace…</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Iniciando…</translation>
    </message>
    <message numerus="yes">
        <source>List of %n items</source>
        <translation>
            <numerusform>Lista de %n elemento</numerusform>
            <numerusform>Lista de %n elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Comprobando</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Iniciando</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En directo</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Finalizando</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Completada</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenida</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Interrumpida</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elige</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallida</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Omitida</translation>
    </message>
    <message>
        <source>%L1s left</source>
        <translation>%L1 s restantes</translation>
    </message>
    <message>
        <source>%L1 min left</source>
        <translation>%L1 min restantes</translation>
    </message>
    <message>
        <source>%L1 h %L2 min left</source>
        <translation>%L1 h %L2 min restantes</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n running</source>
        <translation>
            <numerusform>%n en curso</numerusform>
            <numerusform>%n en curso</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n completado</numerusform>
            <numerusform>%n completados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fallido</numerusform>
            <numerusform>%n fallidos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LinkIntake</name>
    <message>
        <source>This is not a web link.</source>
        <translation>Esto no es un enlace web.</translation>
    </message>
    <message>
        <source>Only web links (http or https) can be downloaded.</source>
        <translation>Solo se pueden descargar enlaces web (http o https).</translation>
    </message>
    <message>
        <source>This link does not name a website.</source>
        <translation>Este enlace no indica ningún sitio web.</translation>
    </message>
</context>
<context>
    <name>MediaFileName</name>
    <message>
        <source>Couldn&apos;t move the finished download into %1: %2.</source>
        <translation>No se pudo mover la descarga completada a %1: %2.</translation>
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
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Choose where downloads are saved.</source>
        <translation>Elige dónde se guardan las descargas.</translation>
    </message>
    <message>
        <source>Choose the executable to use.</source>
        <translation>Elige el ejecutable que quieres usar.</translation>
    </message>
    <message>
        <source>Open the download folder</source>
        <translation>Abrir la carpeta de descargas</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>Elegir la carpeta de descargas</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Borrar historial…</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Guardar en</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Formato predeterminado</translation>
    </message>
    <message>
        <source>Video downloads are merged into MP4. Audio keeps its original format unless you choose one.</source>
        <translation>Las descargas de vídeo se combinan en MP4. El audio conserva su formato original, salvo que elijas otro.</translation>
    </message>
    <message>
        <source>Simultaneous downloads</source>
        <translation>Descargas simultáneas</translation>
    </message>
    <message>
        <source>Organize into a folder per site</source>
        <translation>Organizar en una carpeta por sitio</translation>
    </message>
    <message>
        <source>Sites that need you to sign in</source>
        <translation>Sitios en los que hay que iniciar sesión</translation>
    </message>
    <message>
        <source>Use cookies from</source>
        <translation>Usar cookies de</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportamiento</translation>
    </message>
    <message>
        <source>Suggest links from the clipboard</source>
        <translation>Sugerir enlaces del portapapeles</translation>
    </message>
    <message>
        <source>Only while the app is open. Quillora never downloads from the clipboard on its own.</source>
        <translation>Solo mientras la aplicación está abierta. Quillora nunca descarga nada del portapapeles por su cuenta.</translation>
    </message>
    <message>
        <source>Keep the computer awake while downloading</source>
        <translation>Mantener el equipo activo durante las descargas</translation>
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
        <translation>Combina y convierte los flujos. En Automático, Quillora usa su copia integrada.</translation>
    </message>
    <message>
        <source>Choose FFmpeg</source>
        <translation>Elegir FFmpeg</translation>
    </message>
    <message>
        <source>ffprobe</source>
        <translation>ffprobe</translation>
    </message>
    <message>
        <source>Choose ffprobe</source>
        <translation>Elegir ffprobe</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Download history</source>
        <translation>Historial de descargas</translation>
    </message>
    <message>
        <source>Clearing history doesn&apos;t delete any downloaded files.</source>
        <translation>Borrar el historial no elimina ningún archivo descargado.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Clear download history?</source>
        <translation>¿Borrar el historial de descargas?</translation>
    </message>
    <message>
        <source>This removes the list of finished downloads. Your downloaded files are not deleted.</source>
        <translation>Esto elimina la lista de descargas completadas. Tus archivos descargados no se borran.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>%n at a time</source>
        <translation>
            <numerusform>%n a la vez</numerusform>
            <numerusform>%n a la vez</numerusform>
        </translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>On System, Quillora is light or dark as your desktop prefers.</source>
        <translation>Con Sistema, Quillora es claro u oscuro según lo que prefiera tu escritorio.</translation>
    </message>
    <message>
        <source>Choose a cookies file in the Netscape format (cookies.txt) that you exported.</source>
        <translation>Elige un archivo de cookies que hayas exportado en formato Netscape (cookies.txt).</translation>
    </message>
    <message>
        <source>Cookies files (*.txt)</source>
        <translation>Archivos de cookies (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Some sites only serve video to a signed-in visitor. Each time it downloads, yt-dlp reads cookies from the browser you choose, or from a cookies file you exported from it (cookies.txt); Quillora never stores them. Chrome-based browsers may ask you to unlock your keyring (GNOME Keyring or KWallet).</source>
        <translation>Algunos sitios solo ofrecen vídeo a quien ha iniciado sesión. Cada vez que descarga, yt-dlp lee las cookies del navegador que elijas o de un archivo de cookies que hayas exportado de él (cookies.txt); Quillora nunca las guarda. Los navegadores basados en Chrome pueden pedirte que desbloquees tu llavero (GNOME Keyring o KWallet).</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>%1 · last used profile</source>
        <comment>a browser, when yt-dlp picks the profile</comment>
        <translation>%1 · último perfil usado</translation>
    </message>
    <message>
        <source>A cookies file…</source>
        <translation>Un archivo de cookies…</translation>
    </message>
    <message>
        <source>Quillora can&apos;t use this file for cookies.</source>
        <translation>Quillora no puede usar este archivo para las cookies.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Comprobar ahora</translation>
    </message>
    <message>
        <source>Check for a newer yt-dlp now</source>
        <translation>Buscar ahora una versión más reciente de yt-dlp</translation>
    </message>
    <message>
        <source>Use the Previous Version</source>
        <translation>Usar la versión anterior</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Motor de descarga</translation>
    </message>
    <message>
        <source>Fetches the media.</source>
        <translation>Obtiene el contenido.</translation>
    </message>
    <message>
        <source>Release channel</source>
        <translation>Canal de versiones</translation>
    </message>
    <message>
        <source>Nightly builds get fixes for sites the day they are made; yt-dlp recommends them to regular users. For Quillora&apos;s own yt-dlp only.</source>
        <translation>Las versiones Nightly reciben los arreglos para los sitios el mismo día en que se hacen; yt-dlp las recomienda a quienes lo usan con regularidad. Solo para el yt-dlp propio de Quillora.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Aún no se ha comprobado.</translation>
    </message>
    <message>
        <source>JavaScript runtime</source>
        <translation>Entorno de ejecución de JavaScript</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>Quillora&apos;s Own (Kept Current)</source>
        <translation>El de Quillora (siempre al día)</translation>
    </message>
    <message>
        <source>The One on This System</source>
        <translation>El de este sistema</translation>
    </message>
    <message>
        <source>Choose a File…</source>
        <translation>Elegir un archivo…</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Estable</translation>
    </message>
    <message>
        <source>Nightly</source>
        <translation>Nightly</translation>
    </message>
    <message>
        <source>No yt-dlp was found. Choose Quillora&apos;s own to have it fetched, or install yt-dlp.</source>
        <translation>No se encontró yt-dlp. Elige «El de Quillora» para que se descargue, o instala yt-dlp.</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>versión desconocida</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) old</source>
        <translation>
            <numerusform>de hace %n año</numerusform>
            <numerusform>de hace %n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s) old</source>
        <translation>
            <numerusform>de hace %n mes</numerusform>
            <numerusform>de hace %n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) old</source>
        <translation>
            <numerusform>de hace %n día</numerusform>
            <numerusform>de hace %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Quillora&apos;s own copy</source>
        <translation>el de Quillora</translation>
    </message>
    <message>
        <source>installed on this system (%1)</source>
        <translation>instalado en este sistema (%1)</translation>
    </message>
    <message>
        <source>your file (%1)</source>
        <translation>tu archivo (%1)</translation>
    </message>
    <message>
        <source>Quillora is fetching its own copy; until it is ready, this one is used.</source>
        <translation>Quillora está descargando su propio yt-dlp; hasta que esté listo, se usa este.</translation>
    </message>
    <message>
        <source>Quillora&apos;s own copy isn&apos;t there yet, so this one is used. Press Check Now to fetch it.</source>
        <translation>El yt-dlp propio de Quillora aún no está disponible, así que se usa este. Pulsa Comprobar ahora para descargarlo.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>Last checked %1: %2</source>
        <translation>Comprobado por última vez el %1: %2</translation>
    </message>
    <message>
        <source>None found. Some sites need one: Quillora fetches deno for its own yt-dlp; with another yt-dlp, install deno.</source>
        <translation>No se encontró ninguno. Algunos sitios lo necesitan: Quillora descarga deno para su propio yt-dlp; con otro yt-dlp, instala deno.</translation>
    </message>
    <message>
        <source>%1, Quillora&apos;s own</source>
        <translation>%1, el de Quillora</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Go back to yt-dlp %1.</source>
        <translation>Volver a yt-dlp %1.</translation>
    </message>
    <message>
        <source>Now: FFmpeg %1.</source>
        <translation>Ahora: FFmpeg %1.</translation>
    </message>
    <message>
        <source>FFmpeg was not found.</source>
        <translation>No se encontró FFmpeg.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>%1&apos;s cookies can&apos;t be read on Linux, so Quillora downloads without cookies. If a site needs you signed in, pick another browser under Settings › Use cookies from.</source>
        <translation>Las cookies de %1 no se pueden leer en Linux, así que Quillora descarga sin cookies. Si un sitio exige que hayas iniciado sesión, elige otro navegador en Configuración › Usar cookies de.</translation>
    </message>
    <message>
        <source>Quillora doesn&apos;t know the browser your settings name for cookies, so it downloads without cookies. If a site needs you signed in, pick a browser under Settings › Use cookies from.</source>
        <translation>Quillora no conoce el navegador que indica tu configuración para las cookies, así que descarga sin cookies. Si un sitio exige que hayas iniciado sesión, elige un navegador en Configuración › Usar cookies de.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Quillora did not understand the request.</source>
        <translation>Quillora no entendió la solicitud.</translation>
    </message>
</context>
<context>
    <name>YtDlpUpdater</name>
    <message>
        <source>Couldn&apos;t save the download from %1 (%2).</source>
        <translation>No se pudo guardar la descarga de %1 (%2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1 (%2).</source>
        <translation>No se pudo conectar con %1 (%2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1 (%2).</source>
        <translation>No se pudo escribir %1 (%2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t make %1 executable (%2).</source>
        <translation>No se pudo hacer ejecutable %1 (%2).</translation>
    </message>
    <message>
        <source>Unexpected response from GitHub (%1).</source>
        <translation>Respuesta inesperada de GitHub (%1).</translation>
    </message>
    <message>
        <source>The downloaded yt-dlp didn&apos;t run correctly (%1).</source>
        <translation>El yt-dlp descargado no se ejecutó correctamente (%1).</translation>
    </message>
    <message>
        <source>The downloaded yt-dlp didn&apos;t match its published checksum.</source>
        <translation>El yt-dlp descargado no coincide con su suma de comprobación publicada.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the folder %1.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t set the time of %1 (%2).</source>
        <translation>No se pudo cambiar la fecha de modificación de %1 (%2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the installed yt-dlp version.</source>
        <translation>No se pudo leer la versión instalada de yt-dlp.</translation>
    </message>
    <message>
        <source>The release description from GitHub isn&apos;t valid JSON (%1).</source>
        <translation>La descripción de la versión en GitHub no es un JSON válido (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a temporary file for the download (%1).</source>
        <translation>No se pudo crear un archivo temporal para la descarga (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the download (%1).</source>
        <translation>No se pudo leer la descarga (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t put the new yt-dlp in place at %1 (%2).</source>
        <translation>No se pudo colocar el nuevo yt-dlp en %1 (%2).</translation>
    </message>
    <message>
        <source>The downloaded yt-dlp didn&apos;t answer when asked for its version, so it wasn&apos;t installed.</source>
        <translation>El yt-dlp descargado no respondió al preguntarle su versión, así que no se ha instalado.</translation>
    </message>
    <message>
        <source>The installed yt-dlp didn&apos;t answer when asked for its version.</source>
        <translation>El yt-dlp instalado no respondió al preguntarle su versión.</translation>
    </message>
    <message>
        <source>Quillora fetches its tools only over https and refused %1.</source>
        <translation>Quillora solo descarga sus herramientas por https y rechazó %1.</translation>
    </message>
    <message>
        <source>The checksums of this yt-dlp release aren&apos;t signed with yt-dlp&apos;s release key (%1), so it wasn&apos;t installed.</source>
        <translation>Las sumas de comprobación de esta versión de yt-dlp no están firmadas con la clave de publicación de yt-dlp (%1), así que no se ha instalado.</translation>
    </message>
    <message>
        <source>There is no previous yt-dlp to go back to.</source>
        <translation>No hay ningún yt-dlp anterior al que volver.</translation>
    </message>
    <message>
        <source>Couldn&apos;t put the previous yt-dlp back (%1).</source>
        <translation>No se pudo restaurar el yt-dlp anterior (%1).</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Quillora is already running but did not answer. Close it, or end it if it hangs, and try again.
</source>
        <translation>Quillora ya está en ejecución, pero no responde. Ciérralo (o fuerza su cierre si se ha quedado colgado) y vuelve a intentarlo.
</translation>
    </message>
    <message numerus="yes">
        <source>Added %n link(s) to Quillora.</source>
        <translation>
            <numerusform>Se ha añadido %n enlace a Quillora.</numerusform>
            <numerusform>Se han añadido %n enlaces a Quillora.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n link(s) already in the queue or not usable.</source>
        <translation>
            <numerusform>Se ha omitido %n enlace que ya estaba en la cola o no se podía usar.</numerusform>
            <numerusform>Se han omitido %n enlaces que ya estaban en la cola o no se podían usar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillora</name>
    <message>
        <source>Unexpected response from deno&apos;s release service (%1).</source>
        <translation>Respuesta inesperada del servicio de versiones de deno (%1).</translation>
    </message>
</context>
<context>
    <name>quillora::AboutDialog</name>
    <message>
        <source>About Quillora</source>
        <translation>Acerca de Quillora</translation>
    </message>
    <message>
        <source>Paste. Download. Keep.</source>
        <translation>Pega. Descarga. Guarda.</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Quillora developers.
Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later), with no warranty.</source>
        <translation>Copyright © 2026 los desarrolladores de Quillora.
Software libre bajo la Licencia Pública General de GNU, versión 3 o posterior (GPL-3.0-or-later), sin ninguna garantía.</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Versión %1 (compilación %2)</translation>
    </message>
</context>
<context>
    <name>quillora::AppDelegate</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>Quit Quillora</source>
        <translation>Salir de Quillora</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Ventana</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Quillora Help</source>
        <translation>Ayuda de Quillora</translation>
    </message>
    <message>
        <source>About Quillora</source>
        <translation>Acerca de Quillora</translation>
    </message>
    <message>
        <source>Paste. Download. Keep.</source>
        <translation>Pega. Descarga. Guarda.</translation>
    </message>
    <message>
        <source>Everything works from the keyboard:</source>
        <translation>Todo funciona con el teclado:</translation>
    </message>
    <message>
        <source>%1 pastes links into the link field and %2 adds them to the queue.</source>
        <translation>%1 pega enlaces en el campo de enlaces y %2 los añade a la cola.</translation>
    </message>
    <message>
        <source>%1 and %2 move through the link field, the format, Download, Settings, the Queue and History tabs and the list; %3 presses what has the ring.</source>
        <translation>%1 y %2 recorren el campo de enlaces, el formato, Descargar, Configuración, las pestañas Cola e Historial y la lista; %3 pulsa lo que está resaltado con el contorno.</translation>
    </message>
    <message>
        <source>In the list, %1 and %2 go from row to row, %3 reaches the row&apos;s buttons, and %4 or %5 opens its menu with every action of the row.</source>
        <translation>En la lista, %1 y %2 pasan de una fila a otra, %3 llega a los botones de la fila y %4 o %5 abre su menú con todas sus acciones.</translation>
    </message>
    <message>
        <source>%1 opens Settings, %2 closes Settings, this help and About, %3 shows this help, %4 minimizes the window and %5 quits.</source>
        <translation>%1 abre Configuración, %2 cierra Configuración, esta ayuda y Acerca de, %3 muestra esta ayuda, %4 minimiza la ventana y %5 cierra Quillora.</translation>
    </message>
    <message>
        <source>%1 opens the menus. The Edit menu works on the field you were in: %2 undo, %3 redo, %4 cut, %5 copy, %6 paste, %7 select all.</source>
        <translation>%1 abre los menús. El menú Editar actúa sobre el campo en el que estabas: %2 deshacer, %3 rehacer, %4 cortar, %5 copiar, %6 pegar, %7 seleccionar todo.</translation>
    </message>
    <message>
        <source>Paste one or more links into the link field and press Download. Open Settings to choose the save location, format, tools, and appearance.</source>
        <translation>Pega uno o más enlaces en el campo de enlaces y pulsa Descargar. Abre Configuración para elegir dónde se guardan las descargas, el formato, las herramientas y la apariencia.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message numerus="yes">
        <source>%n download(s) is/are running. Quit and resume them next time?</source>
        <translation>
            <numerusform>Hay %n descarga en curso. ¿Salir y reanudarla la próxima vez?</numerusform>
            <numerusform>Hay %n descargas en curso. ¿Salir y reanudarlas la próxima vez?</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Quitar los terminados</translation>
    </message>
</context>
<context>
    <name>quillora::AppModel</name>
    <message>
        <source>No valid URLs found in the input.</source>
        <translation>No se ha encontrado ningún enlace válido en el texto.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save settings.</source>
        <translation>No se pudo guardar la configuración.</translation>
    </message>
    <message>
        <source>Couldn&apos;t clear history.</source>
        <translation>No se pudo borrar el historial.</translation>
    </message>
    <message>
        <source>History cleared.</source>
        <translation>Historial borrado.</translation>
    </message>
    <message numerus="yes">
        <source>Adding %n item(s).</source>
        <translation>
            <numerusform>Añadiendo %n elemento.</numerusform>
            <numerusform>Añadiendo %n elementos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n unsupported or invalid link(s).</source>
        <translation>
            <numerusform>Se ha omitido %n enlace no compatible o no válido.</numerusform>
            <numerusform>Se han omitido %n enlaces no compatibles o no válidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no finished downloads in the queue.</source>
        <translation>No hay descargas terminadas en la cola.</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %n finished download(s) from the queue; the history keeps them.</source>
        <translation>
            <numerusform>Se quitó %n descarga terminada de la cola; el historial la conserva.</numerusform>
            <numerusform>Se quitaron %n descargas terminadas de la cola; el historial las conserva.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillora::BrandLogo</name>
    <message>
        <source>Quillora logo</source>
        <translation>Logotipo de Quillora</translation>
    </message>
</context>
<context>
    <name>quillora::ClipboardSuggestions</name>
    <message>
        <source>Links from the clipboard: press Download to add them.</source>
        <translation>Enlaces del portapapeles: pulsa Descargar para añadirlos.</translation>
    </message>
</context>
<context>
    <name>quillora::DenoUpdater</name>
    <message>
        <source>The deno download isn&apos;t a zip archive (%1).</source>
        <translation>La descarga de deno no es un archivo zip (%1).</translation>
    </message>
    <message>
        <source>The deno download is damaged (%1).</source>
        <translation>La descarga de deno está dañada (%1).</translation>
    </message>
    <message>
        <source>The deno download unpacks to more than expected, so it wasn&apos;t installed.</source>
        <translation>La descarga de deno ocupa más de lo esperado al descomprimirla, así que no se ha instalado.</translation>
    </message>
    <message>
        <source>The deno download doesn&apos;t hold the deno program.</source>
        <translation>La descarga de deno no contiene el programa deno.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the folder %1.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1 (%2).</source>
        <translation>No se pudo escribir %1 (%2).</translation>
    </message>
    <message>
        <source>The downloaded deno didn&apos;t match its published checksum.</source>
        <translation>El deno descargado no coincide con su suma de comprobación publicada.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make %1 executable (%2).</source>
        <translation>No se pudo hacer ejecutable %1 (%2).</translation>
    </message>
    <message>
        <source>The downloaded deno didn&apos;t run correctly (reported %1, expected %2).</source>
        <translation>El deno descargado no se ejecutó correctamente (indicó %1 en lugar de %2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t put the new deno in place at %1 (%2).</source>
        <translation>No se pudo colocar el nuevo deno en %1 (%2).</translation>
    </message>
</context>
<context>
    <name>quillora::HistoryPane</name>
    <message>
        <source>No downloads yet</source>
        <translation>Aún no hay descargas</translation>
    </message>
    <message>
        <source>Finished downloads appear here. History stays on this computer and can be cleared in Settings.</source>
        <translation>Las descargas completadas aparecen aquí. El historial se queda en este equipo y puedes borrarlo en Configuración.</translation>
    </message>
    <message>
        <source>Finished downloads</source>
        <translation>Descargas completadas</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message numerus="yes">
        <source>Show %n File(s) in Folder</source>
        <translation>
            <numerusform>Mostrar %n archivo en la carpeta</numerusform>
            <numerusform>Mostrar %n archivos en la carpeta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Link(s)</source>
        <translation>
            <numerusform>Copiar %n enlace</numerusform>
            <numerusform>Copiar %n enlaces</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillora::HistoryRowOverlay</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
</context>
<context>
    <name>quillora::JobCardDelegate</name>
    <message numerus="yes">
        <source>Download all %n items</source>
        <translation>
            <numerusform>Descargar %n elemento</numerusform>
            <numerusform>Descargar los %n elementos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download the first %n</source>
        <translation>
            <numerusform>Descargar solo el primero (%n)</numerusform>
            <numerusform>Descargar los primeros %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Quitar de la lista</translation>
    </message>
    <message numerus="yes">
        <source>Download All %n Items</source>
        <translation>
            <numerusform>Descargar %n elemento</numerusform>
            <numerusform>Descargar los %n elementos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download the First %n</source>
        <translation>
            <numerusform>Descargar solo el primero (%n)</numerusform>
            <numerusform>Descargar los primeros %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose How Many…</source>
        <translation>Elegir cuántos…</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Copy Error Details</source>
        <translation>Copiar detalles del error</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Quitar de la lista</translation>
    </message>
</context>
<context>
    <name>quillora::MainContent</name>
    <message>
        <source>Queue</source>
        <translation>Cola</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Quillora</source>
        <translation>Quillora</translation>
    </message>
    <message>
        <source>Paste. Download. Keep.</source>
        <translation>Pega. Descarga. Guarda.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Paste a video or stream link…</source>
        <translation>Pega un enlace de vídeo o de emisión…</translation>
    </message>
    <message>
        <source>Paste one or more links, separated by spaces or commas</source>
        <translation>Pega uno o más enlaces, separados por espacios o comas</translation>
    </message>
    <message>
        <source>Link to download</source>
        <translation>Enlace que descargar</translation>
    </message>
    <message>
        <source>Download format</source>
        <translation>Formato de descarga</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Add to the queue (Return)</source>
        <translation>Añadir a la cola (Intro)</translation>
    </message>
    <message>
        <source>Paste a link to download.</source>
        <translation>Pega un enlace para descargarlo.</translation>
    </message>
    <message>
        <source>The clipboard holds no link to download.</source>
        <translation>El portapapeles no contiene ningún enlace que descargar.</translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>La carpeta «%1» no existe.</translation>
    </message>
    <message numerus="yes">
        <source>%n active download(s)</source>
        <translation>
            <numerusform>%n descarga activa</numerusform>
            <numerusform>%n descargas activas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more part(s) of the text could not be used either.</source>
        <translation>
            <numerusform>Tampoco se ha podido usar %n parte más del texto.</numerusform>
            <numerusform>Tampoco se han podido usar %n partes más del texto.</numerusform>
        </translation>
    </message>
    <message>
        <source>The pasted text is too long for the link field and holds no link to download.</source>
        <translation>El texto pegado es demasiado largo para el campo de enlaces y no contiene ningún enlace que descargar.</translation>
    </message>
    <message>
        <source>The pasted list is too long for the link field, so its links went straight to the queue.</source>
        <translation>La lista pegada es demasiado larga para el campo de enlaces, así que sus enlaces han pasado directamente a la cola.</translation>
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
        <translation>Listas</translation>
    </message>
</context>
<context>
    <name>quillora::QueuePane</name>
    <message>
        <source>Ready when you are</source>
        <translation>Listo cuando quieras</translation>
    </message>
    <message>
        <source>Paste a link from YouTube, Vimeo, a live stream, or almost any video site, then press Download.</source>
        <translation>Pega un enlace de YouTube, de Vimeo, de una emisión en directo o de casi cualquier sitio de vídeos y después pulsa Descargar.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Download Part of the List</source>
        <translation>Descargar parte de la lista</translation>
    </message>
    <message>
        <source>How many items of “%1” should be downloaded, starting with the first?</source>
        <translation>¿Cuántos elementos de «%1» quieres descargar, empezando por el primero?</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Quitar los terminados</translation>
    </message>
    <message numerus="yes">
        <source>Pause %n Job(s)</source>
        <translation>
            <numerusform>Pausar %n descarga</numerusform>
            <numerusform>Pausar %n descargas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Resume %n Job(s)</source>
        <translation>
            <numerusform>Reanudar %n descarga</numerusform>
            <numerusform>Reanudar %n descargas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop %n Job(s)</source>
        <translation>
            <numerusform>Detener %n descarga</numerusform>
            <numerusform>Detener %n descargas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Retry %n Job(s)</source>
        <translation>
            <numerusform>Reintentar %n descarga</numerusform>
            <numerusform>Reintentar %n descargas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Link(s)</source>
        <translation>
            <numerusform>Copiar %n enlace</numerusform>
            <numerusform>Copiar %n enlaces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Show %n File(s) in Folder</source>
        <translation>
            <numerusform>Mostrar %n archivo en la carpeta</numerusform>
            <numerusform>Mostrar %n archivos en la carpeta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n Job(s)</source>
        <translation>
            <numerusform>Quitar %n descarga</numerusform>
            <numerusform>Quitar %n descargas</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Jobs</source>
        <translation>Quitar descargas</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n job(s) from the queue?</source>
        <translation>
            <numerusform>¿Quitar %n descarga de la cola?</numerusform>
            <numerusform>¿Quitar %n descargas de la cola?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them are downloading. They will be stopped, and what they have downloaded so far will be deleted.</source>
        <translation>
            <numerusform>%n de ellas se está descargando. Se detendrá y se eliminará lo que se haya descargado hasta ahora.</numerusform>
            <numerusform>%n de ellas se están descargando. Se detendrán y se eliminará lo que se haya descargado hasta ahora.</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>quillora::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
</context>
</TS>
