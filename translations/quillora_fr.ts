<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <translation>Lancez «&#xa0;quillora --help&#xa0;» pour voir les options.</translation>
    </message>
    <message>
        <source>Usage: quillora [options] [links…]</source>
        <translation>Utilisation&#xa0;: quillora [options] [liens…]</translation>
    </message>
    <message>
        <source>Downloads video and audio from web links with yt-dlp.
Links given here are added to the queue of the Quillora window; when Quillora is already running, they are handed to it.</source>
        <translation>Télécharge la vidéo et l’audio de liens web avec yt-dlp.
Les liens indiqués ici sont ajoutés à la file d’attente de la fenêtre de Quillora&#x202f;; si Quillora est déjà lancé, ils lui sont transmis.</translation>
    </message>
    <message>
        <source>Show these options and exit.</source>
        <translation>Afficher ces options et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Download the links as NAME: %1. Without it, the format last chosen in the window.</source>
        <translation>Télécharger les liens au format NOM&#xa0;: %1. Sans cette option, le dernier format choisi dans la fenêtre est utilisé.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>Save the links&apos; files in DIR instead of the download folder.</source>
        <translation>Enregistrer les fichiers des liens dans DOSSIER au lieu du dossier de téléchargement.</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>DOSSIER</translation>
    </message>
    <message>
        <source>Add the links on the clipboard.</source>
        <translation>Ajouter les liens présents dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Web links (http or https) to download.</source>
        <translation>Liens web (http ou https) à télécharger.</translation>
    </message>
    <message>
        <source>[links…]</source>
        <translation>[liens…]</translation>
    </message>
    <message>
        <source>--format and --folder apply to links; name at least one link.</source>
        <translation>--format et --folder s’appliquent à des liens&#x202f;; indiquez au moins un lien.</translation>
    </message>
    <message>
        <source>“%1” is not a format. Choose one of: %2.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un format. Choisissez parmi&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n’existe pas.</translation>
    </message>
    <message>
        <source>“%1” is not a folder.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un dossier.</translation>
    </message>
    <message>
        <source>The folder “%1” cannot be written to.</source>
        <translation>Impossible d’écrire dans le dossier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>None of the links can be downloaded; nothing was added.</source>
        <translation>Aucun des liens ne peut être téléchargé&#x202f;; rien n’a été ajouté.</translation>
    </message>
</context>
<context>
    <name>CookiesFile</name>
    <message>
        <source>Quillora can&apos;t open “%1”. Choose a cookies file you can read.</source>
        <translation>Quillora ne peut pas ouvrir «&#xa0;%1&#xa0;». Choisissez un fichier de cookies que vous pouvez lire.</translation>
    </message>
    <message>
        <source>“%1” holds no cookies. Sign in to the site in your browser, export its cookies again and choose the new file.</source>
        <translation>«&#xa0;%1&#xa0;» ne contient aucun cookie. Connectez-vous au site dans votre navigateur, exportez à nouveau ses cookies et choisissez le nouveau fichier.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a cookies file. Export your cookies in the Netscape format (cookies.txt) with a browser extension and choose that file.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier de cookies. Exportez vos cookies au format Netscape (cookies.txt) avec une extension de navigateur, puis choisissez ce fichier.</translation>
    </message>
    <message>
        <source>“%1” holds cookies in JSON, which yt-dlp can&apos;t read. Export them again in the Netscape format (cookies.txt).</source>
        <translation>«&#xa0;%1&#xa0;» contient des cookies au format JSON, que yt-dlp ne sait pas lire. Exportez-les à nouveau au format Netscape (cookies.txt).</translation>
    </message>
    <message>
        <source>“%1” doesn&apos;t start with the line “# Netscape HTTP Cookie File”, which yt-dlp needs. Export your cookies again, or add that line at the top of the file.</source>
        <translation>«&#xa0;%1&#xa0;» ne commence pas par la ligne «&#xa0;# Netscape HTTP Cookie File&#xa0;», dont yt-dlp a besoin. Exportez à nouveau vos cookies ou ajoutez cette ligne en haut du fichier.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>Unknown title</source>
        <translation>Titre inconnu</translation>
    </message>
</context>
<context>
    <name>DownloadProgress</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>DownloadQueue</name>
    <message>
        <source>Couldn&apos;t read %1&apos;s cookies, so Quillora tried without them.</source>
        <translation>Impossible de lire les cookies de %1&#x202f;; Quillora a donc essayé sans eux.</translation>
    </message>
    <message>
        <source>The chosen format wasn&apos;t offered, so Quillora downloaded the best available one.</source>
        <translation>Le format choisi n’était pas proposé, Quillora a donc téléchargé le meilleur disponible.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the cookies file “%1”, so Quillora tried without it.</source>
        <translation>Impossible de lire le fichier de cookies «&#xa0;%1&#xa0;»&#x202f;; Quillora a donc essayé sans lui.</translation>
    </message>
</context>
<context>
    <name>DownloaderNotice</name>
    <message>
        <source>yt-dlp notice</source>
        <translation>Avis concernant yt-dlp</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t fetch its own yt-dlp, and this computer has none, so nothing can be downloaded yet. %1</source>
        <translation>Quillora n’a pas pu télécharger son propre yt-dlp, et cet ordinateur n’en a aucun&#xa0;: rien ne peut donc encore être téléchargé. %1</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t fetch its own yt-dlp, so downloads use the one on this system (%1) until it can. %2</source>
        <translation>Quillora n’a pas pu télécharger son propre yt-dlp&#xa0;: en attendant, les téléchargements utilisent celui de ce système (%1). %2</translation>
    </message>
    <message>
        <source>Quillora is fetching its own yt-dlp. Until it is ready, downloads use the one on this system (%1).</source>
        <translation>Quillora télécharge son propre yt-dlp. En attendant qu’il soit prêt, les téléchargements utilisent celui de ce système (%1).</translation>
    </message>
    <message>
        <source>Quillora&apos;s own yt-dlp (%1) couldn&apos;t be kept current and may no longer work with today&apos;s sites. %2</source>
        <translation>Le yt-dlp propre à Quillora (%1) n’a pas pu être tenu à jour et risque de ne plus fonctionner avec les sites actuels. %2</translation>
    </message>
    <message>
        <source>The yt-dlp in use (%1) is more than 90 days old and may no longer work with today&apos;s sites. Choose Quillora&apos;s own, kept current, in Settings › Downloader.</source>
        <translation>Le yt-dlp utilisé (%1) a plus de 90&#xa0;jours et risque de ne plus fonctionner avec les sites actuels. Choisissez «&#xa0;Celui de Quillora (tenu à jour)&#xa0;» dans Paramètres › Moteur de téléchargement.</translation>
    </message>
</context>
<context>
    <name>DownloaderStatus</name>
    <message>
        <source>Up to date.</source>
        <translation>À jour.</translation>
    </message>
    <message>
        <source>Updated from %1 to %2.</source>
        <translation>Mis à jour de %1 vers %2.</translation>
    </message>
    <message>
        <source>Installed %1.</source>
        <translation>%1 installé.</translation>
    </message>
</context>
<context>
    <name>FailureAdvisor</name>
    <message>
        <source>The download failed.</source>
        <translation>Le téléchargement a échoué.</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t read %1&apos;s cookies. Check that %1 is installed and has been opened at least once, unlock your keyring if your desktop asks, or pick another browser in Settings.</source>
        <translation>Quillora n’a pas pu lire les cookies de %1. Vérifiez que %1 est installé et a été ouvert au moins une fois, déverrouillez votre trousseau si votre bureau le demande, ou choisissez un autre navigateur dans les Paramètres.</translation>
    </message>
    <message>
        <source>FFmpeg is needed to finish this download. Install it with your package manager (for example: sudo apt install ffmpeg) or set its location in Settings.</source>
        <translation>FFmpeg est nécessaire pour terminer ce téléchargement. Installez-le avec votre gestionnaire de paquets (par exemple&#xa0;: sudo apt install ffmpeg) ou indiquez son emplacement dans les Paramètres.</translation>
    </message>
    <message>
        <source>This video is protected by DRM, so it can&apos;t be downloaded.</source>
        <translation>Cette vidéo est protégée par DRM et ne peut donc pas être téléchargée.</translation>
    </message>
    <message>
        <source>This video is only for the channel&apos;s paying members. If you are one, sign in to the site in %1, then press Retry.</source>
        <translation>Cette vidéo est réservée aux membres payants de la chaîne. Si vous en faites partie, connectez-vous au site dans %1, puis cliquez sur «&#xa0;Réessayer&#xa0;».</translation>
    </message>
    <message>
        <source>This video is only for the channel&apos;s paying members. If you are one, sign in to the site in your browser, choose that browser under Settings › Use cookies from, then press Retry.</source>
        <translation>Cette vidéo est réservée aux membres payants de la chaîne. Si vous en faites partie, connectez-vous au site dans votre navigateur, choisissez ce navigateur dans Paramètres › Utiliser les cookies de, puis cliquez sur «&#xa0;Réessayer&#xa0;».</translation>
    </message>
    <message>
        <source>This live stream hasn&apos;t started yet. Press Retry once it&apos;s live.</source>
        <translation>Ce direct n’a pas encore commencé. Cliquez sur «&#xa0;Réessayer&#xa0;» dès qu’il est lancé.</translation>
    </message>
    <message>
        <source>This list has no videos to download.</source>
        <translation>Cette liste ne contient aucune vidéo à télécharger.</translation>
    </message>
    <message>
        <source>This site only shows the video to a signed-in visitor. Sign in to the site in %1, then press Retry.</source>
        <translation>Ce site ne montre la vidéo qu’aux visiteurs connectés. Connectez-vous au site dans %1, puis cliquez sur «&#xa0;Réessayer&#xa0;».</translation>
    </message>
    <message>
        <source>This site only shows the video to a signed-in visitor. Sign in to it in your browser, choose that browser under Settings › Use cookies from, then press Retry.</source>
        <translation>Ce site ne montre la vidéo qu’aux visiteurs connectés. Connectez-vous-y dans votre navigateur, choisissez ce navigateur dans Paramètres › Utiliser les cookies de, puis cliquez sur «&#xa0;Réessayer&#xa0;».</translation>
    </message>
    <message>
        <source>This video isn&apos;t available in your region.</source>
        <translation>Cette vidéo n’est pas disponible dans votre région.</translation>
    </message>
    <message>
        <source>The stream isn&apos;t live right now. Press Retry once it has started.</source>
        <translation>Le direct n’est pas diffusé en ce moment. Cliquez sur «&#xa0;Réessayer&#xa0;» dès qu’il a commencé.</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t find a video at this link. Try the link of the video&apos;s own page.</source>
        <translation>Quillora n’a trouvé aucune vidéo à ce lien. Essayez le lien de la page de la vidéo elle-même.</translation>
    </message>
    <message>
        <source>The video couldn&apos;t be found. It may have been removed or made private, or the link may be incomplete.</source>
        <translation>La vidéo est introuvable. Elle a peut-être été supprimée ou rendue privée, ou le lien est incomplet.</translation>
    </message>
    <message>
        <source>The site refused the download (HTTP 403). Some sites only allow playback inside their own pages.</source>
        <translation>Le site a refusé le téléchargement (HTTP 403). Certains sites n’autorisent la lecture que sur leurs propres pages.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the site. Check your internet connection, then press Retry.</source>
        <translation>Impossible de joindre le site. Vérifiez votre connexion Internet, puis cliquez sur «&#xa0;Réessayer&#xa0;».</translation>
    </message>
    <message>
        <source>The server at %1 refused the connection. Check that it is running, then press Retry.</source>
        <translation>Le serveur à l’adresse %1 a refusé la connexion. Vérifiez qu’il est en marche, puis cliquez sur «&#xa0;Réessayer&#xa0;».</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server at %1. Check that it is running and connected to your network, then press Retry.</source>
        <translation>Impossible de joindre le serveur à l’adresse %1. Vérifiez qu’il est en marche et connecté à votre réseau, puis cliquez sur «&#xa0;Réessayer&#xa0;».</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t read the cookies file “%1”. Export your cookies from the browser again, or choose another file in Settings.</source>
        <translation>Quillora n’a pas pu lire le fichier de cookies «&#xa0;%1&#xa0;». Exportez à nouveau vos cookies depuis le navigateur ou choisissez un autre fichier dans les Paramètres.</translation>
    </message>
    <message>
        <source>This video is only for the channel&apos;s paying members. If you are one, sign in to the site in your browser, export its cookies to “%1” again, then press Retry.</source>
        <translation>Cette vidéo est réservée aux membres payants de la chaîne. Si vous en faites partie, connectez-vous au site dans votre navigateur, exportez à nouveau ses cookies dans «&#xa0;%1&#xa0;», puis cliquez sur «&#xa0;Réessayer&#xa0;».</translation>
    </message>
    <message>
        <source>The site wants to be sure you&apos;re not a bot. Sign in to the site in %1, then press Retry.</source>
        <translation>Le site veut s’assurer que vous n’êtes pas un robot. Connectez-vous au site dans %1, puis cliquez sur «&#xa0;Réessayer&#xa0;».</translation>
    </message>
    <message>
        <source>The site wants to be sure you&apos;re not a bot. Sign in to it in your browser, choose that browser under Settings › Use cookies from, then press Retry.</source>
        <translation>Le site veut s’assurer que vous n’êtes pas un robot. Connectez-vous-y dans votre navigateur, choisissez ce navigateur dans Paramètres › Utiliser les cookies de, puis cliquez sur «&#xa0;Réessayer&#xa0;».</translation>
    </message>
    <message>
        <source>The site is turning requests away because too many came from this computer. Wait a few minutes, then press Retry. Quillora waits a minute before its next download from this site.</source>
        <translation>Le site refuse les requêtes, car trop de requêtes sont venues de cet ordinateur. Patientez quelques minutes, puis cliquez sur «&#xa0;Réessayer&#xa0;». Quillora attend une minute avant son prochain téléchargement depuis ce site.</translation>
    </message>
    <message>
        <source>The site doesn&apos;t offer this video in the chosen format, nor in any other that Quillora could download.</source>
        <translation>Le site ne propose cette vidéo ni dans le format choisi, ni dans aucun autre que Quillora pourrait télécharger.</translation>
    </message>
    <message>
        <source>The server sent no data for this file. Press Retry to try again; what has arrived so far is kept.</source>
        <translation>Le serveur n’a envoyé aucune donnée pour ce fichier. Cliquez sur «&#xa0;Réessayer&#xa0;» pour recommencer&#x202f;; ce qui est déjà arrivé est conservé.</translation>
    </message>
    <message>
        <source>The server stopped sending before the file was complete. Press Retry to download the rest.</source>
        <translation>Le serveur a cessé d’envoyer avant que le fichier soit complet. Cliquez sur «&#xa0;Réessayer&#xa0;» pour télécharger le reste.</translation>
    </message>
    <message>
        <source>The downloaded file is incomplete or damaged, most likely because the server stopped sending early. Press Retry to download it again.</source>
        <translation>Le fichier téléchargé est incomplet ou endommagé, très probablement parce que le serveur a cessé d’envoyer trop tôt. Cliquez sur «&#xa0;Réessayer&#xa0;» pour le télécharger à nouveau.</translation>
    </message>
    <message>
        <source>The disk is full. Free up some space on it, then press Retry.</source>
        <translation>Le disque est plein. Libérez de l’espace dessus, puis cliquez sur «&#xa0;Réessayer&#xa0;».</translation>
    </message>
    <message>
        <source>The disk is full. Quillora keeps downloads in %1 until they are finished, and only %2 is free there. Free up space on that disk, then press Retry.</source>
        <translation>Le disque est plein. Quillora garde les téléchargements dans %1 jusqu’à ce qu’ils soient terminés, et il n’y reste que %2 de libre. Libérez de l’espace sur ce disque, puis cliquez sur «&#xa0;Réessayer&#xa0;».</translation>
    </message>
    <message>
        <source>The disk of the download folder %1 is full: only %2 is free there. Free up space on it or choose another download folder in Settings, then press Retry.</source>
        <translation>Le disque du dossier de téléchargement %1 est plein&#xa0;: il n’y reste que %2 de libre. Libérez de l’espace dessus ou choisissez un autre dossier de téléchargement dans les Paramètres, puis cliquez sur «&#xa0;Réessayer&#xa0;».</translation>
    </message>
    <message>
        <source>This site only shows the video to a signed-in visitor, and the cookies in “%1” didn&apos;t get you in. Sign in to the site in your browser, export its cookies to that file again, then press Retry.</source>
        <translation>Ce site ne montre la vidéo qu’aux visiteurs connectés, et les cookies de «&#xa0;%1&#xa0;» ne vous ont pas permis d’y accéder. Connectez-vous au site dans votre navigateur, exportez à nouveau ses cookies dans ce fichier, puis cliquez sur «&#xa0;Réessayer&#xa0;».</translation>
    </message>
    <message>
        <source>The site wants to be sure you&apos;re not a bot, and the cookies in “%1” didn&apos;t get you past it. Sign in to the site in your browser, export its cookies to that file again, then press Retry.</source>
        <translation>Le site veut s’assurer que vous n’êtes pas un robot, et les cookies de «&#xa0;%1&#xa0;» n’ont pas suffi à l’en convaincre. Connectez-vous au site dans votre navigateur, exportez à nouveau ses cookies dans ce fichier, puis cliquez sur «&#xa0;Réessayer&#xa0;».</translation>
    </message>
    <message>
        <source>YouTube now needs a JavaScript runtime, and yt-dlp couldn&apos;t use one. Quillora&apos;s own copy of yt-dlp brings deno along: check that yt-dlp is set to Quillora&apos;s own in Settings › Downloader, or install deno, then press Retry.</source>
        <translation>YouTube a désormais besoin d’un environnement d’exécution JavaScript, et yt-dlp n’a pu en utiliser aucun. La copie de yt-dlp propre à Quillora apporte deno avec elle&#xa0;: vérifiez que yt-dlp est réglé sur «&#xa0;Celui de Quillora&#xa0;» dans Paramètres › Moteur de téléchargement, ou installez deno, puis cliquez sur «&#xa0;Réessayer&#xa0;».</translation>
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
        <translation>Meilleure vidéo</translation>
    </message>
    <message>
        <source>Audio: %1</source>
        <translation>Audio&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>GroupCard</name>
    <message numerus="yes">
        <source>Show the %n items</source>
        <translation>
            <numerusform>Afficher %n élément</numerusform>
            <numerusform>Afficher les %n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>Hide the items</source>
        <translation>Masquer les éléments</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Tout mettre en pause</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>Tout reprendre</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>Tout arrêter</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>Réessayer les échecs</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Tout retirer</translation>
    </message>
    <message>
        <source>Show Items</source>
        <translation>Afficher les éléments</translation>
    </message>
    <message>
        <source>Hide Items</source>
        <translation>Masquer les éléments</translation>
    </message>
    <message numerus="yes">
        <source>Pause %n Item(s)</source>
        <translation>
            <numerusform>Mettre en pause %n élément</numerusform>
            <numerusform>Mettre en pause %n éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Resume %n Item(s)</source>
        <translation>
            <numerusform>Reprendre %n élément</numerusform>
            <numerusform>Reprendre %n éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop %n Item(s)</source>
        <translation>
            <numerusform>Arrêter %n élément</numerusform>
            <numerusform>Arrêter %n éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Retry %n Failed Item(s)</source>
        <translation>
            <numerusform>Réessayer %n élément en échec</numerusform>
            <numerusform>Réessayer %n éléments en échec</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy List Link</source>
        <translation>Copier le lien de la liste</translation>
    </message>
    <message numerus="yes">
        <source>Remove All %n Item(s)</source>
        <translation>
            <numerusform>Retirer %n élément</numerusform>
            <numerusform>Retirer les %n éléments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JSONFile</name>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>Quillora isn&apos;t allowed to write to %1</source>
        <translation>Quillora n’a pas le droit d’écrire dans %1</translation>
    </message>
    <message>
        <source>the folder %1 doesn&apos;t exist</source>
        <translation>le dossier %1 n’existe pas</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>un dossier porte ce nom</translation>
    </message>
    <message>
        <source>the disk reported a read or write error</source>
        <translation>le disque a signalé une erreur de lecture ou d’écriture</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: %2.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: it holds a number that can&apos;t be written as JSON.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: le fichier contient un nombre qui ne peut pas être écrit en JSON.</translation>
    </message>
</context>
<context>
    <name>JSONStore</name>
    <message>
        <source>Couldn&apos;t save %1: the unreadable file already there couldn&apos;t be set aside (%2).</source>
        <translation>Impossible d’enregistrer %1&#xa0;: le fichier illisible déjà présent n’a pas pu être mis de côté (%2).</translation>
    </message>
</context>
<context>
    <name>JobNotificationController</name>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Téléchargement terminé</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t finish this download. Try again from the queue.</source>
        <translation>Quillora n’a pas pu terminer ce téléchargement. Réessayez depuis la file d’attente.</translation>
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
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Meilleure qualité</translation>
    </message>
    <message>
        <source>Finishing up…</source>
        <translation>Finalisation…</translation>
    </message>
    <message>
        <source>Looking up the link…</source>
        <translation>Vérification du lien…</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Démarrage…</translation>
    </message>
    <message numerus="yes">
        <source>List of %n items</source>
        <translation>
            <numerusform>Liste de %n élément</numerusform>
            <numerusform>Liste de %n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En direct</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Finalisation</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Interrompu</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>À choisir</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignoré</translation>
    </message>
    <message>
        <source>%L1s left</source>
        <translation>reste %L1&#xa0;s</translation>
    </message>
    <message>
        <source>%L1 min left</source>
        <translation>reste %L1&#xa0;min</translation>
    </message>
    <message>
        <source>%L1 h %L2 min left</source>
        <translation>reste %L1&#xa0;h %L2&#xa0;min</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n running</source>
        <translation>
            <numerusform>%n en cours</numerusform>
            <numerusform>%n en cours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n terminé</numerusform>
            <numerusform>%n terminés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n en échec</numerusform>
            <numerusform>%n en échec</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LinkIntake</name>
    <message>
        <source>This is not a web link.</source>
        <translation>Ce n’est pas un lien web.</translation>
    </message>
    <message>
        <source>Only web links (http or https) can be downloaded.</source>
        <translation>Seuls les liens web (http ou https) peuvent être téléchargés.</translation>
    </message>
    <message>
        <source>This link does not name a website.</source>
        <translation>Ce lien n’indique aucun site web.</translation>
    </message>
</context>
<context>
    <name>MediaFileName</name>
    <message>
        <source>Couldn&apos;t move the finished download into %1: %2.</source>
        <translation>Impossible de déplacer le téléchargement terminé dans %1&#xa0;: %2.</translation>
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
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Choose where downloads are saved.</source>
        <translation>Choisissez où enregistrer les téléchargements.</translation>
    </message>
    <message>
        <source>Choose the executable to use.</source>
        <translation>Choisissez l’exécutable à utiliser.</translation>
    </message>
    <message>
        <source>Open the download folder</source>
        <translation>Ouvrir le dossier de téléchargement</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>Choisir le dossier de téléchargement</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Effacer l’historique…</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Enregistrer dans</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Format par défaut</translation>
    </message>
    <message>
        <source>Video downloads are merged into MP4. Audio keeps its original format unless you choose one.</source>
        <translation>Les vidéos sont fusionnées en MP4. L’audio garde son format d’origine, sauf si vous en choisissez un.</translation>
    </message>
    <message>
        <source>Simultaneous downloads</source>
        <translation>Téléchargements simultanés</translation>
    </message>
    <message>
        <source>Organize into a folder per site</source>
        <translation>Classer dans un dossier par site</translation>
    </message>
    <message>
        <source>Sites that need you to sign in</source>
        <translation>Sites qui demandent une connexion</translation>
    </message>
    <message>
        <source>Use cookies from</source>
        <translation>Utiliser les cookies de</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportement</translation>
    </message>
    <message>
        <source>Suggest links from the clipboard</source>
        <translation>Suggérer les liens du presse-papiers</translation>
    </message>
    <message>
        <source>Only while the app is open. Quillora never downloads from the clipboard on its own.</source>
        <translation>Seulement quand l’application est ouverte. Quillora ne télécharge jamais rien du presse-papiers de lui-même.</translation>
    </message>
    <message>
        <source>Keep the computer awake while downloading</source>
        <translation>Empêcher la mise en veille pendant les téléchargements</translation>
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
        <translation>Fusionne et convertit les flux. En mode «&#xa0;Automatique&#xa0;», Quillora utilise sa copie intégrée.</translation>
    </message>
    <message>
        <source>Choose FFmpeg</source>
        <translation>Choisir FFmpeg</translation>
    </message>
    <message>
        <source>ffprobe</source>
        <translation>ffprobe</translation>
    </message>
    <message>
        <source>Choose ffprobe</source>
        <translation>Choisir ffprobe</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Download history</source>
        <translation>Historique des téléchargements</translation>
    </message>
    <message>
        <source>Clearing history doesn&apos;t delete any downloaded files.</source>
        <translation>Effacer l’historique ne supprime aucun fichier téléchargé.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Clear download history?</source>
        <translation>Effacer l’historique des téléchargements&#x202f;?</translation>
    </message>
    <message>
        <source>This removes the list of finished downloads. Your downloaded files are not deleted.</source>
        <translation>La liste des téléchargements terminés sera supprimée. Vos fichiers téléchargés ne seront pas effacés.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Effacer l’historique</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message numerus="yes">
        <source>%n at a time</source>
        <translation>
            <numerusform>%n à la fois</numerusform>
            <numerusform>%n à la fois</numerusform>
        </translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>On System, Quillora is light or dark as your desktop prefers.</source>
        <translation>Avec «&#xa0;Système&#xa0;», Quillora est clair ou sombre selon la préférence de votre bureau.</translation>
    </message>
    <message>
        <source>Choose a cookies file in the Netscape format (cookies.txt) that you exported.</source>
        <translation>Choisissez un fichier de cookies exporté au format Netscape (cookies.txt).</translation>
    </message>
    <message>
        <source>Cookies files (*.txt)</source>
        <translation>Fichiers de cookies (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Some sites only serve video to a signed-in visitor. Each time it downloads, yt-dlp reads cookies from the browser you choose, or from a cookies file you exported from it (cookies.txt); Quillora never stores them. Chrome-based browsers may ask you to unlock your keyring (GNOME Keyring or KWallet).</source>
        <translation>Certains sites ne montrent les vidéos qu’aux visiteurs connectés. À chaque téléchargement, yt-dlp lit les cookies du navigateur choisi, ou d’un fichier de cookies que vous en avez exporté (cookies.txt)&#x202f;; Quillora ne les conserve jamais. Les navigateurs basés sur Chrome peuvent vous demander de déverrouiller votre trousseau (trousseau de clés GNOME ou KWallet).</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>%1 · last used profile</source>
        <comment>a browser, when yt-dlp picks the profile</comment>
        <translation>%1 · dernier profil utilisé</translation>
    </message>
    <message>
        <source>A cookies file…</source>
        <translation>Un fichier de cookies…</translation>
    </message>
    <message>
        <source>Quillora can&apos;t use this file for cookies.</source>
        <translation>Quillora ne peut pas utiliser ce fichier pour les cookies.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Vérifier maintenant</translation>
    </message>
    <message>
        <source>Check for a newer yt-dlp now</source>
        <translation>Rechercher maintenant une version plus récente de yt-dlp</translation>
    </message>
    <message>
        <source>Use the Previous Version</source>
        <translation>Utiliser la version précédente</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Moteur de téléchargement</translation>
    </message>
    <message>
        <source>Fetches the media.</source>
        <translation>Récupère les médias.</translation>
    </message>
    <message>
        <source>Release channel</source>
        <translation>Canal de publication</translation>
    </message>
    <message>
        <source>Nightly builds get fixes for sites the day they are made; yt-dlp recommends them to regular users. For Quillora&apos;s own yt-dlp only.</source>
        <translation>Les versions Nightly reçoivent les correctifs pour les sites le jour même où ils sont faits&#x202f;; yt-dlp les recommande aux utilisateurs réguliers. Uniquement pour le yt-dlp propre à Quillora.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Pas encore vérifié.</translation>
    </message>
    <message>
        <source>JavaScript runtime</source>
        <translation>Environnement d’exécution JavaScript</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>Quillora&apos;s Own (Kept Current)</source>
        <translation>Celui de Quillora (tenu à jour)</translation>
    </message>
    <message>
        <source>The One on This System</source>
        <translation>Celui de ce système</translation>
    </message>
    <message>
        <source>Choose a File…</source>
        <translation>Choisir un fichier…</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stable</translation>
    </message>
    <message>
        <source>Nightly</source>
        <translation>Nightly</translation>
    </message>
    <message>
        <source>No yt-dlp was found. Choose Quillora&apos;s own to have it fetched, or install yt-dlp.</source>
        <translation>Aucun yt-dlp n’a été trouvé. Choisissez «&#xa0;Celui de Quillora&#xa0;» pour qu’il soit téléchargé, ou installez yt-dlp.</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>version inconnue</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) old</source>
        <translation>
            <numerusform>vieille de %n an</numerusform>
            <numerusform>vieille de %n ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s) old</source>
        <translation>
            <numerusform>vieille de %n mois</numerusform>
            <numerusform>vieille de %n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) old</source>
        <translation>
            <numerusform>vieille de %n jour</numerusform>
            <numerusform>vieille de %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Quillora&apos;s own copy</source>
        <translation>celui de Quillora</translation>
    </message>
    <message>
        <source>installed on this system (%1)</source>
        <translation>installé sur ce système (%1)</translation>
    </message>
    <message>
        <source>your file (%1)</source>
        <translation>votre fichier (%1)</translation>
    </message>
    <message>
        <source>Quillora is fetching its own copy; until it is ready, this one is used.</source>
        <translation>Quillora télécharge son propre yt-dlp&#x202f;; en attendant qu’il soit prêt, celui-ci est utilisé.</translation>
    </message>
    <message>
        <source>Quillora&apos;s own copy isn&apos;t there yet, so this one is used. Press Check Now to fetch it.</source>
        <translation>Le yt-dlp propre à Quillora n’est pas encore là, celui-ci est donc utilisé. Cliquez sur «&#xa0;Vérifier maintenant&#xa0;» pour le télécharger.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Last checked %1: %2</source>
        <translation>Dernière vérification le %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>None found. Some sites need one: Quillora fetches deno for its own yt-dlp; with another yt-dlp, install deno.</source>
        <translation>Aucun trouvé. Certains sites en ont besoin&#xa0;: Quillora télécharge deno pour son propre yt-dlp&#x202f;; avec un autre yt-dlp, installez deno.</translation>
    </message>
    <message>
        <source>%1, Quillora&apos;s own</source>
        <translation>%1, celui de Quillora</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Go back to yt-dlp %1.</source>
        <translation>Revenir à yt-dlp %1.</translation>
    </message>
    <message>
        <source>Now: FFmpeg %1.</source>
        <translation>Actuellement&#xa0;: FFmpeg %1.</translation>
    </message>
    <message>
        <source>FFmpeg was not found.</source>
        <translation>FFmpeg est introuvable.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>%1&apos;s cookies can&apos;t be read on Linux, so Quillora downloads without cookies. If a site needs you signed in, pick another browser under Settings › Use cookies from.</source>
        <translation>Les cookies de %1 ne peuvent pas être lus sous Linux&#xa0;: Quillora télécharge donc sans cookies. Si un site exige que vous soyez connecté, choisissez un autre navigateur dans Paramètres › Utiliser les cookies de.</translation>
    </message>
    <message>
        <source>Quillora doesn&apos;t know the browser your settings name for cookies, so it downloads without cookies. If a site needs you signed in, pick a browser under Settings › Use cookies from.</source>
        <translation>Quillora ne connaît pas le navigateur indiqué pour les cookies dans vos paramètres&#xa0;: il télécharge donc sans cookies. Si un site exige que vous soyez connecté, choisissez un navigateur dans Paramètres › Utiliser les cookies de.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Quillora did not understand the request.</source>
        <translation>Quillora n’a pas compris la demande.</translation>
    </message>
</context>
<context>
    <name>YtDlpUpdater</name>
    <message>
        <source>Couldn&apos;t save the download from %1 (%2).</source>
        <translation>Impossible d’enregistrer le téléchargement depuis %1 (%2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1 (%2).</source>
        <translation>Impossible de joindre %1 (%2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1 (%2).</source>
        <translation>Impossible d’écrire %1 (%2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t make %1 executable (%2).</source>
        <translation>Impossible de rendre %1 exécutable (%2).</translation>
    </message>
    <message>
        <source>Unexpected response from GitHub (%1).</source>
        <translation>Réponse inattendue de GitHub (%1).</translation>
    </message>
    <message>
        <source>The downloaded yt-dlp didn&apos;t run correctly (%1).</source>
        <translation>Le yt-dlp téléchargé ne s’est pas exécuté correctement (%1).</translation>
    </message>
    <message>
        <source>The downloaded yt-dlp didn&apos;t match its published checksum.</source>
        <translation>Le yt-dlp téléchargé ne correspond pas à sa somme de contrôle publiée.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the folder %1.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t set the time of %1 (%2).</source>
        <translation>Impossible de modifier la date de %1 (%2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the installed yt-dlp version.</source>
        <translation>Impossible de lire la version de yt-dlp installée.</translation>
    </message>
    <message>
        <source>The release description from GitHub isn&apos;t valid JSON (%1).</source>
        <translation>La description de version fournie par GitHub n’est pas du JSON valide (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a temporary file for the download (%1).</source>
        <translation>Impossible de créer un fichier temporaire pour le téléchargement (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the download (%1).</source>
        <translation>Impossible de lire le téléchargement (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t put the new yt-dlp in place at %1 (%2).</source>
        <translation>Impossible d’installer le nouveau yt-dlp dans %1 (%2).</translation>
    </message>
    <message>
        <source>The downloaded yt-dlp didn&apos;t answer when asked for its version, so it wasn&apos;t installed.</source>
        <translation>Le yt-dlp téléchargé n’a pas répondu quand sa version lui a été demandée&#xa0;: il n’a donc pas été installé.</translation>
    </message>
    <message>
        <source>The installed yt-dlp didn&apos;t answer when asked for its version.</source>
        <translation>Le yt-dlp installé n’a pas répondu quand sa version lui a été demandée.</translation>
    </message>
    <message>
        <source>Quillora fetches its tools only over https and refused %1.</source>
        <translation>Quillora ne récupère ses outils qu’en https et a refusé %1.</translation>
    </message>
    <message>
        <source>The checksums of this yt-dlp release aren&apos;t signed with yt-dlp&apos;s release key (%1), so it wasn&apos;t installed.</source>
        <translation>Les sommes de contrôle de cette version de yt-dlp ne sont pas signées avec la clé de publication de yt-dlp (%1)&#xa0;: elle n’a donc pas été installée.</translation>
    </message>
    <message>
        <source>There is no previous yt-dlp to go back to.</source>
        <translation>Il n’y a pas de yt-dlp précédent auquel revenir.</translation>
    </message>
    <message>
        <source>Couldn&apos;t put the previous yt-dlp back (%1).</source>
        <translation>Impossible de remettre en place le yt-dlp précédent (%1).</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Quillora is already running but did not answer. Close it, or end it if it hangs, and try again.
</source>
        <translation>Quillora est déjà lancé mais n’a pas répondu. Fermez-le, ou forcez-le à quitter s’il est bloqué, puis réessayez.
</translation>
    </message>
    <message numerus="yes">
        <source>Added %n link(s) to Quillora.</source>
        <translation>
            <numerusform>%n lien ajouté à Quillora.</numerusform>
            <numerusform>%n liens ajoutés à Quillora.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n link(s) already in the queue or not usable.</source>
        <translation>
            <numerusform>%n lien ignoré (déjà dans la file d’attente ou inutilisable).</numerusform>
            <numerusform>%n liens ignorés (déjà dans la file d’attente ou inutilisables).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillora</name>
    <message>
        <source>Unexpected response from deno&apos;s release service (%1).</source>
        <translation>Réponse inattendue du service de publication de deno (%1).</translation>
    </message>
</context>
<context>
    <name>quillora::AboutDialog</name>
    <message>
        <source>About Quillora</source>
        <translation>À propos de Quillora</translation>
    </message>
    <message>
        <source>Paste. Download. Keep.</source>
        <translation>Collez. Téléchargez. Gardez.</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Quillora developers.
Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later), with no warranty.</source>
        <translation>Copyright © 2026 les développeurs de Quillora.
Logiciel libre sous licence GNU General Public License, version 3 ou ultérieure (GPL-3.0-or-later), sans aucune garantie.</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Version %1 (compilation %2)</translation>
    </message>
</context>
<context>
    <name>quillora::AppDelegate</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Quit Quillora</source>
        <translation>Quitter Quillora</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Quillora Help</source>
        <translation>Aide de Quillora</translation>
    </message>
    <message>
        <source>About Quillora</source>
        <translation>À propos de Quillora</translation>
    </message>
    <message>
        <source>Paste. Download. Keep.</source>
        <translation>Collez. Téléchargez. Gardez.</translation>
    </message>
    <message>
        <source>Everything works from the keyboard:</source>
        <translation>Tout se fait aussi au clavier&#xa0;:</translation>
    </message>
    <message>
        <source>%1 pastes links into the link field and %2 adds them to the queue.</source>
        <translation>%1 colle des liens dans le champ de lien et %2 les ajoute à la file d’attente.</translation>
    </message>
    <message>
        <source>%1 and %2 move through the link field, the format, Download, Settings, the Queue and History tabs and the list; %3 presses what has the ring.</source>
        <translation>%1 et %2 passent du champ de lien au format, à «&#xa0;Télécharger&#xa0;», aux Paramètres, aux onglets «&#xa0;File d’attente&#xa0;» et «&#xa0;Historique&#xa0;» et à la liste&#xa0;; %3 actionne l’élément entouré.</translation>
    </message>
    <message>
        <source>In the list, %1 and %2 go from row to row, %3 reaches the row&apos;s buttons, and %4 or %5 opens its menu with every action of the row.</source>
        <translation>Dans la liste, %1 et %2 passent d’une ligne à l’autre, %3 atteint les boutons de la ligne, et %4 ou %5 ouvre son menu avec toutes ses actions.</translation>
    </message>
    <message>
        <source>%1 opens Settings, %2 closes Settings, this help and About, %3 shows this help, %4 minimizes the window and %5 quits.</source>
        <translation>%1 ouvre les Paramètres, %2 ferme les Paramètres, cette aide et «&#xa0;À propos&#xa0;», %3 affiche cette aide, %4 réduit la fenêtre et %5 quitte Quillora.</translation>
    </message>
    <message>
        <source>%1 opens the menus. The Edit menu works on the field you were in: %2 undo, %3 redo, %4 cut, %5 copy, %6 paste, %7 select all.</source>
        <translation>%1 ouvre les menus. Le menu Édition agit sur le champ où vous étiez&#xa0;: %2 annuler, %3 rétablir, %4 couper, %5 copier, %6 coller, %7 tout sélectionner.</translation>
    </message>
    <message>
        <source>Paste one or more links into the link field and press Download. Open Settings to choose the save location, format, tools, and appearance.</source>
        <translation>Collez un ou plusieurs liens dans le champ de lien et cliquez sur «&#xa0;Télécharger&#xa0;». Ouvrez les Paramètres pour choisir l’emplacement d’enregistrement, le format, les outils et l’apparence.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message numerus="yes">
        <source>%n download(s) is/are running. Quit and resume them next time?</source>
        <translation>
            <numerusform>%n téléchargement est en cours. Quitter et le reprendre la prochaine fois&#xa0;?</numerusform>
            <numerusform>%n téléchargements sont en cours. Quitter et les reprendre la prochaine fois&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Effacer les terminés</translation>
    </message>
</context>
<context>
    <name>quillora::AppModel</name>
    <message>
        <source>No valid URLs found in the input.</source>
        <translation>Aucun lien valide dans le texte saisi.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save settings.</source>
        <translation>Impossible d’enregistrer les paramètres.</translation>
    </message>
    <message>
        <source>Couldn&apos;t clear history.</source>
        <translation>Impossible d’effacer l’historique.</translation>
    </message>
    <message>
        <source>History cleared.</source>
        <translation>Historique effacé.</translation>
    </message>
    <message numerus="yes">
        <source>Adding %n item(s).</source>
        <translation>
            <numerusform>Ajout de %n téléchargement.</numerusform>
            <numerusform>Ajout de %n téléchargements.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n unsupported or invalid link(s).</source>
        <translation>
            <numerusform>%n lien non pris en charge ou non valide ignoré.</numerusform>
            <numerusform>%n liens non pris en charge ou non valides ignorés.</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no finished downloads in the queue.</source>
        <translation>La file d’attente ne contient aucun téléchargement terminé.</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %n finished download(s) from the queue; the history keeps them.</source>
        <translation>
            <numerusform>%n téléchargement terminé retiré de la file d’attente ; l’historique le conserve.</numerusform>
            <numerusform>%n téléchargements terminés retirés de la file d’attente ; l’historique les conserve.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillora::BrandLogo</name>
    <message>
        <source>Quillora logo</source>
        <translation>Logo de Quillora</translation>
    </message>
</context>
<context>
    <name>quillora::ClipboardSuggestions</name>
    <message>
        <source>Links from the clipboard: press Download to add them.</source>
        <translation>Liens du presse-papiers&#xa0;: cliquez sur «&#xa0;Télécharger&#xa0;» pour les ajouter.</translation>
    </message>
</context>
<context>
    <name>quillora::DenoUpdater</name>
    <message>
        <source>The deno download isn&apos;t a zip archive (%1).</source>
        <translation>Le téléchargement de deno n’est pas une archive zip (%1).</translation>
    </message>
    <message>
        <source>The deno download is damaged (%1).</source>
        <translation>Le téléchargement de deno est endommagé (%1).</translation>
    </message>
    <message>
        <source>The deno download unpacks to more than expected, so it wasn&apos;t installed.</source>
        <translation>Une fois décompressé, le téléchargement de deno est plus volumineux que prévu&#xa0;: il n’a donc pas été installé.</translation>
    </message>
    <message>
        <source>The deno download doesn&apos;t hold the deno program.</source>
        <translation>Le téléchargement de deno ne contient pas le programme deno.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the folder %1.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1 (%2).</source>
        <translation>Impossible d’écrire %1 (%2).</translation>
    </message>
    <message>
        <source>The downloaded deno didn&apos;t match its published checksum.</source>
        <translation>Le deno téléchargé ne correspond pas à sa somme de contrôle publiée.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make %1 executable (%2).</source>
        <translation>Impossible de rendre %1 exécutable (%2).</translation>
    </message>
    <message>
        <source>The downloaded deno didn&apos;t run correctly (reported %1, expected %2).</source>
        <translation>Le deno téléchargé ne s’est pas exécuté correctement (version signalée&#xa0;: %1, attendue&#xa0;: %2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t put the new deno in place at %1 (%2).</source>
        <translation>Impossible d’installer le nouveau deno dans %1 (%2).</translation>
    </message>
</context>
<context>
    <name>quillora::HistoryPane</name>
    <message>
        <source>No downloads yet</source>
        <translation>Aucun téléchargement pour l’instant</translation>
    </message>
    <message>
        <source>Finished downloads appear here. History stays on this computer and can be cleared in Settings.</source>
        <translation>Les téléchargements terminés apparaissent ici. L’historique reste sur cet ordinateur et peut être effacé dans les Paramètres.</translation>
    </message>
    <message>
        <source>Finished downloads</source>
        <translation>Téléchargements terminés</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message numerus="yes">
        <source>Show %n File(s) in Folder</source>
        <translation>
            <numerusform>Afficher %n fichier dans le dossier</numerusform>
            <numerusform>Afficher %n fichiers dans le dossier</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Link(s)</source>
        <translation>
            <numerusform>Copier %n lien</numerusform>
            <numerusform>Copier %n liens</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillora::HistoryRowOverlay</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
</context>
<context>
    <name>quillora::JobCardDelegate</name>
    <message numerus="yes">
        <source>Download all %n items</source>
        <translation>
            <numerusform>Télécharger %n élément</numerusform>
            <numerusform>Télécharger les %n éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download the first %n</source>
        <translation>
            <numerusform>Télécharger %n élément (le premier)</numerusform>
            <numerusform>Télécharger les %n premiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Mettre en pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Retirer de la liste</translation>
    </message>
    <message numerus="yes">
        <source>Download All %n Items</source>
        <translation>
            <numerusform>Télécharger %n élément</numerusform>
            <numerusform>Télécharger les %n éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download the First %n</source>
        <translation>
            <numerusform>Télécharger %n élément (le premier)</numerusform>
            <numerusform>Télécharger les %n premiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose How Many…</source>
        <translation>Choisir le nombre…</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Copy Error Details</source>
        <translation>Copier les détails de l’erreur</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Retirer de la liste</translation>
    </message>
</context>
<context>
    <name>quillora::MainContent</name>
    <message>
        <source>Queue</source>
        <translation>File d’attente</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Quillora</source>
        <translation>Quillora</translation>
    </message>
    <message>
        <source>Paste. Download. Keep.</source>
        <translation>Collez. Téléchargez. Gardez.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Paste a video or stream link…</source>
        <translation>Collez le lien d’une vidéo ou d’un direct…</translation>
    </message>
    <message>
        <source>Paste one or more links, separated by spaces or commas</source>
        <translation>Collez un ou plusieurs liens, séparés par des espaces ou des virgules</translation>
    </message>
    <message>
        <source>Link to download</source>
        <translation>Lien à télécharger</translation>
    </message>
    <message>
        <source>Download format</source>
        <translation>Format de téléchargement</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Add to the queue (Return)</source>
        <translation>Ajouter à la file d’attente (Entrée)</translation>
    </message>
    <message>
        <source>Paste a link to download.</source>
        <translation>Collez un lien à télécharger.</translation>
    </message>
    <message>
        <source>The clipboard holds no link to download.</source>
        <translation>Le presse-papiers ne contient aucun lien à télécharger.</translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n’existe pas.</translation>
    </message>
    <message numerus="yes">
        <source>%n active download(s)</source>
        <translation>
            <numerusform>%n téléchargement actif</numerusform>
            <numerusform>%n téléchargements actifs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more part(s) of the text could not be used either.</source>
        <translation>
            <numerusform>%n autre partie du texte n’a pas pu être utilisée non plus.</numerusform>
            <numerusform>%n autres parties du texte n’ont pas pu être utilisées non plus.</numerusform>
        </translation>
    </message>
    <message>
        <source>The pasted text is too long for the link field and holds no link to download.</source>
        <translation>Le texte collé est trop long pour le champ de lien et ne contient aucun lien à télécharger.</translation>
    </message>
    <message>
        <source>The pasted list is too long for the link field, so its links went straight to the queue.</source>
        <translation>La liste collée est trop longue pour le champ de lien&#xa0;: ses liens ont donc été ajoutés directement à la file d’attente.</translation>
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
        <translation>Listes</translation>
    </message>
</context>
<context>
    <name>quillora::QueuePane</name>
    <message>
        <source>Ready when you are</source>
        <translation>Prêt quand vous l’êtes</translation>
    </message>
    <message>
        <source>Paste a link from YouTube, Vimeo, a live stream, or almost any video site, then press Download.</source>
        <translation>Collez un lien de YouTube, de Vimeo, d’un direct ou de presque n’importe quel site vidéo, puis cliquez sur «&#xa0;Télécharger&#xa0;».</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Download Part of the List</source>
        <translation>Télécharger une partie de la liste</translation>
    </message>
    <message>
        <source>How many items of “%1” should be downloaded, starting with the first?</source>
        <translation>Combien d’éléments de «&#xa0;%1&#xa0;» faut-il télécharger, en commençant par le premier&#x202f;?</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Effacer les terminés</translation>
    </message>
    <message numerus="yes">
        <source>Pause %n Job(s)</source>
        <translation>
            <numerusform>Mettre en pause %n téléchargement</numerusform>
            <numerusform>Mettre en pause %n téléchargements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Resume %n Job(s)</source>
        <translation>
            <numerusform>Reprendre %n téléchargement</numerusform>
            <numerusform>Reprendre %n téléchargements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop %n Job(s)</source>
        <translation>
            <numerusform>Arrêter %n téléchargement</numerusform>
            <numerusform>Arrêter %n téléchargements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Retry %n Job(s)</source>
        <translation>
            <numerusform>Réessayer %n téléchargement</numerusform>
            <numerusform>Réessayer %n téléchargements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Link(s)</source>
        <translation>
            <numerusform>Copier %n lien</numerusform>
            <numerusform>Copier %n liens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Show %n File(s) in Folder</source>
        <translation>
            <numerusform>Afficher %n fichier dans le dossier</numerusform>
            <numerusform>Afficher %n fichiers dans le dossier</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n Job(s)</source>
        <translation>
            <numerusform>Retirer %n téléchargement</numerusform>
            <numerusform>Retirer %n téléchargements</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Jobs</source>
        <translation>Retirer les téléchargements</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n job(s) from the queue?</source>
        <translation>
            <numerusform>Retirer %n téléchargement de la file d’attente&#x202f;?</numerusform>
            <numerusform>Retirer %n téléchargements de la file d’attente&#x202f;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them are downloading. They will be stopped, and what they have downloaded so far will be deleted.</source>
        <translation>
            <numerusform>%n d’entre eux est en cours de téléchargement. Il sera arrêté et ce qu’il a déjà téléchargé sera supprimé.</numerusform>
            <numerusform>%n d’entre eux sont en cours de téléchargement. Ils seront arrêtés et ce qu’ils ont déjà téléchargé sera supprimé.</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>quillora::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
</TS>
