<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
        <translation>Execute “quillora --help” para ver as opções.</translation>
    </message>
    <message>
        <source>Usage: quillora [options] [links…]</source>
        <translation>Uso: quillora [opções] [links…]</translation>
    </message>
    <message>
        <source>Downloads video and audio from web links with yt-dlp.
Links given here are added to the queue of the Quillora window; when Quillora is already running, they are handed to it.</source>
        <translation>Baixa vídeo e áudio de links da web com o yt-dlp.
Os links informados aqui são adicionados à fila da janela do Quillora; se o Quillora já estiver em execução, eles são repassados à instância aberta.</translation>
    </message>
    <message>
        <source>Show these options and exit.</source>
        <translation>Mostra estas opções e sai.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>Download the links as NAME: %1. Without it, the format last chosen in the window.</source>
        <translation>Baixa os links no formato NOME: %1. Sem esta opção, usa o último formato escolhido na janela.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>Save the links&apos; files in DIR instead of the download folder.</source>
        <translation>Salva os arquivos dos links em PASTA em vez de na pasta de downloads.</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>PASTA</translation>
    </message>
    <message>
        <source>Add the links on the clipboard.</source>
        <translation>Adiciona os links da área de transferência.</translation>
    </message>
    <message>
        <source>Web links (http or https) to download.</source>
        <translation>Links da web (http ou https) a baixar.</translation>
    </message>
    <message>
        <source>[links…]</source>
        <translation>[links…]</translation>
    </message>
    <message>
        <source>--format and --folder apply to links; name at least one link.</source>
        <translation>--format e --folder se aplicam a links; informe pelo menos um link.</translation>
    </message>
    <message>
        <source>“%1” is not a format. Choose one of: %2.</source>
        <translation>“%1” não é um formato. Escolha um destes: %2.</translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>A pasta “%1” não existe.</translation>
    </message>
    <message>
        <source>“%1” is not a folder.</source>
        <translation>“%1” não é uma pasta.</translation>
    </message>
    <message>
        <source>The folder “%1” cannot be written to.</source>
        <translation>Não é possível gravar na pasta “%1”.</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>None of the links can be downloaded; nothing was added.</source>
        <translation>Nenhum dos links pode ser baixado; nada foi adicionado.</translation>
    </message>
</context>
<context>
    <name>CookiesFile</name>
    <message>
        <source>Quillora can&apos;t open “%1”. Choose a cookies file you can read.</source>
        <translation>O Quillora não consegue abrir “%1”. Escolha um arquivo de cookies que você consiga ler.</translation>
    </message>
    <message>
        <source>“%1” holds no cookies. Sign in to the site in your browser, export its cookies again and choose the new file.</source>
        <translation>“%1” não contém cookies. Faça login no site pelo seu navegador, exporte os cookies dele novamente e escolha o novo arquivo.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a cookies file. Export your cookies in the Netscape format (cookies.txt) with a browser extension and choose that file.</source>
        <translation>“%1” não é um arquivo de cookies. Exporte seus cookies no formato Netscape (cookies.txt) com uma extensão do navegador e escolha esse arquivo.</translation>
    </message>
    <message>
        <source>“%1” holds cookies in JSON, which yt-dlp can&apos;t read. Export them again in the Netscape format (cookies.txt).</source>
        <translation>“%1” contém cookies em JSON, que o yt-dlp não consegue ler. Exporte-os novamente no formato Netscape (cookies.txt).</translation>
    </message>
    <message>
        <source>“%1” doesn&apos;t start with the line “# Netscape HTTP Cookie File”, which yt-dlp needs. Export your cookies again, or add that line at the top of the file.</source>
        <translation>“%1” não começa com a linha “# Netscape HTTP Cookie File”, de que o yt-dlp precisa. Exporte seus cookies novamente ou adicione essa linha no início do arquivo.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>Unknown title</source>
        <translation>Título desconhecido</translation>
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
        <translation>Não foi possível ler os cookies do %1, então o Quillora tentou sem eles.</translation>
    </message>
    <message>
        <source>The chosen format wasn&apos;t offered, so Quillora downloaded the best available one.</source>
        <translation>O formato escolhido não estava disponível, então o Quillora baixou o melhor disponível.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the cookies file “%1”, so Quillora tried without it.</source>
        <translation>Não foi possível ler o arquivo de cookies “%1”, então o Quillora tentou sem ele.</translation>
    </message>
</context>
<context>
    <name>DownloaderNotice</name>
    <message>
        <source>yt-dlp notice</source>
        <translation>Aviso do yt-dlp</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir configurações</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t fetch its own yt-dlp, and this computer has none, so nothing can be downloaded yet. %1</source>
        <translation>O Quillora não conseguiu baixar o próprio yt-dlp, e este computador não tem nenhum, então ainda não é possível baixar nada. %1</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t fetch its own yt-dlp, so downloads use the one on this system (%1) until it can. %2</source>
        <translation>O Quillora não conseguiu baixar o próprio yt-dlp, então os downloads usam o deste sistema (%1) até que consiga. %2</translation>
    </message>
    <message>
        <source>Quillora is fetching its own yt-dlp. Until it is ready, downloads use the one on this system (%1).</source>
        <translation>O Quillora está baixando o próprio yt-dlp. Até que ele esteja pronto, os downloads usam o deste sistema (%1).</translation>
    </message>
    <message>
        <source>Quillora&apos;s own yt-dlp (%1) couldn&apos;t be kept current and may no longer work with today&apos;s sites. %2</source>
        <translation>O yt-dlp do próprio Quillora (%1) não pôde ser mantido atualizado e pode não funcionar mais com os sites atuais. %2</translation>
    </message>
    <message>
        <source>The yt-dlp in use (%1) is more than 90 days old and may no longer work with today&apos;s sites. Choose Quillora&apos;s own, kept current, in Settings › Downloader.</source>
        <translation>O yt-dlp em uso (%1) tem mais de 90 dias e pode não funcionar mais com os sites atuais. Escolha “O do Quillora (sempre atualizado)” em Configurações › Mecanismo de download.</translation>
    </message>
</context>
<context>
    <name>DownloaderStatus</name>
    <message>
        <source>Up to date.</source>
        <translation>Já está na versão mais recente.</translation>
    </message>
    <message>
        <source>Updated from %1 to %2.</source>
        <translation>Atualizado de %1 para %2.</translation>
    </message>
    <message>
        <source>Installed %1.</source>
        <translation>%1 instalado.</translation>
    </message>
</context>
<context>
    <name>FailureAdvisor</name>
    <message>
        <source>The download failed.</source>
        <translation>O download falhou.</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t read %1&apos;s cookies. Check that %1 is installed and has been opened at least once, unlock your keyring if your desktop asks, or pick another browser in Settings.</source>
        <translation>O Quillora não conseguiu ler os cookies do %1. Verifique se o %1 está instalado e já foi aberto pelo menos uma vez, desbloqueie seu chaveiro se o sistema pedir ou escolha outro navegador nas Configurações.</translation>
    </message>
    <message>
        <source>FFmpeg is needed to finish this download. Install it with your package manager (for example: sudo apt install ffmpeg) or set its location in Settings.</source>
        <translation>O FFmpeg é necessário para concluir este download. Instale-o com o seu gerenciador de pacotes (por exemplo: sudo apt install ffmpeg) ou informe a localização dele nas Configurações.</translation>
    </message>
    <message>
        <source>This video is protected by DRM, so it can&apos;t be downloaded.</source>
        <translation>Este vídeo é protegido por DRM, por isso não pode ser baixado.</translation>
    </message>
    <message>
        <source>This video is only for the channel&apos;s paying members. If you are one, sign in to the site in %1, then press Retry.</source>
        <translation>Este vídeo é exclusivo para membros pagantes do canal. Se você for um deles, faça login no site pelo %1 e clique em Tentar novamente.</translation>
    </message>
    <message>
        <source>This video is only for the channel&apos;s paying members. If you are one, sign in to the site in your browser, choose that browser under Settings › Use cookies from, then press Retry.</source>
        <translation>Este vídeo é exclusivo para membros pagantes do canal. Se você for um deles, faça login no site pelo seu navegador, escolha esse navegador em Configurações › Usar cookies de e clique em Tentar novamente.</translation>
    </message>
    <message>
        <source>This live stream hasn&apos;t started yet. Press Retry once it&apos;s live.</source>
        <translation>Esta transmissão ao vivo ainda não começou. Clique em Tentar novamente quando ela estiver no ar.</translation>
    </message>
    <message>
        <source>This list has no videos to download.</source>
        <translation>Esta lista não tem vídeos para baixar.</translation>
    </message>
    <message>
        <source>This site only shows the video to a signed-in visitor. Sign in to the site in %1, then press Retry.</source>
        <translation>Este site só mostra o vídeo para quem fez login. Faça login no site pelo %1 e clique em Tentar novamente.</translation>
    </message>
    <message>
        <source>This site only shows the video to a signed-in visitor. Sign in to it in your browser, choose that browser under Settings › Use cookies from, then press Retry.</source>
        <translation>Este site só mostra o vídeo para quem fez login. Faça login nele pelo seu navegador, escolha esse navegador em Configurações › Usar cookies de e clique em Tentar novamente.</translation>
    </message>
    <message>
        <source>This video isn&apos;t available in your region.</source>
        <translation>Este vídeo não está disponível na sua região.</translation>
    </message>
    <message>
        <source>The stream isn&apos;t live right now. Press Retry once it has started.</source>
        <translation>A transmissão não está ao vivo agora. Clique em Tentar novamente quando ela tiver começado.</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t find a video at this link. Try the link of the video&apos;s own page.</source>
        <translation>O Quillora não encontrou nenhum vídeo neste link. Tente o link da página do próprio vídeo.</translation>
    </message>
    <message>
        <source>The video couldn&apos;t be found. It may have been removed or made private, or the link may be incomplete.</source>
        <translation>O vídeo não foi encontrado. Ele pode ter sido removido ou tornado privado, ou o link pode estar incompleto.</translation>
    </message>
    <message>
        <source>The site refused the download (HTTP 403). Some sites only allow playback inside their own pages.</source>
        <translation>O site recusou o download (HTTP 403). Alguns sites só permitem a reprodução dentro das próprias páginas.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the site. Check your internet connection, then press Retry.</source>
        <translation>Não foi possível acessar o site. Verifique sua conexão com a internet e clique em Tentar novamente.</translation>
    </message>
    <message>
        <source>The server at %1 refused the connection. Check that it is running, then press Retry.</source>
        <translation>O servidor em %1 recusou a conexão. Verifique se ele está em execução e clique em Tentar novamente.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server at %1. Check that it is running and connected to your network, then press Retry.</source>
        <translation>Não foi possível acessar o servidor em %1. Verifique se ele está em execução e conectado à sua rede e clique em Tentar novamente.</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t read the cookies file “%1”. Export your cookies from the browser again, or choose another file in Settings.</source>
        <translation>O Quillora não conseguiu ler o arquivo de cookies “%1”. Exporte seus cookies do navegador novamente ou escolha outro arquivo nas Configurações.</translation>
    </message>
    <message>
        <source>This video is only for the channel&apos;s paying members. If you are one, sign in to the site in your browser, export its cookies to “%1” again, then press Retry.</source>
        <translation>Este vídeo é exclusivo para membros pagantes do canal. Se você for um deles, faça login no site pelo seu navegador, exporte os cookies dele novamente para “%1” e clique em Tentar novamente.</translation>
    </message>
    <message>
        <source>The site wants to be sure you&apos;re not a bot. Sign in to the site in %1, then press Retry.</source>
        <translation>O site quer ter certeza de que você não é um robô. Faça login no site pelo %1 e clique em Tentar novamente.</translation>
    </message>
    <message>
        <source>The site wants to be sure you&apos;re not a bot. Sign in to it in your browser, choose that browser under Settings › Use cookies from, then press Retry.</source>
        <translation>O site quer ter certeza de que você não é um robô. Faça login nele pelo seu navegador, escolha esse navegador em Configurações › Usar cookies de e clique em Tentar novamente.</translation>
    </message>
    <message>
        <source>The site is turning requests away because too many came from this computer. Wait a few minutes, then press Retry. Quillora waits a minute before its next download from this site.</source>
        <translation>O site está recusando pedidos porque chegaram pedidos demais deste computador. Aguarde alguns minutos e clique em Tentar novamente. O Quillora espera um minuto antes do próximo download deste site.</translation>
    </message>
    <message>
        <source>The site doesn&apos;t offer this video in the chosen format, nor in any other that Quillora could download.</source>
        <translation>O site não oferece este vídeo no formato escolhido nem em nenhum outro que o Quillora consiga baixar.</translation>
    </message>
    <message>
        <source>The server sent no data for this file. Press Retry to try again; what has arrived so far is kept.</source>
        <translation>O servidor não enviou nenhum dado deste arquivo. Clique em Tentar novamente para tentar outra vez; o que já chegou é mantido.</translation>
    </message>
    <message>
        <source>The server stopped sending before the file was complete. Press Retry to download the rest.</source>
        <translation>O servidor parou de enviar antes de o arquivo ficar completo. Clique em Tentar novamente para baixar o restante.</translation>
    </message>
    <message>
        <source>The downloaded file is incomplete or damaged, most likely because the server stopped sending early. Press Retry to download it again.</source>
        <translation>O arquivo baixado está incompleto ou danificado, provavelmente porque o servidor parou de enviar antes da hora. Clique em Tentar novamente para baixá-lo de novo.</translation>
    </message>
    <message>
        <source>The disk is full. Free up some space on it, then press Retry.</source>
        <translation>O disco está cheio. Libere um pouco de espaço nele e clique em Tentar novamente.</translation>
    </message>
    <message>
        <source>The disk is full. Quillora keeps downloads in %1 until they are finished, and only %2 is free there. Free up space on that disk, then press Retry.</source>
        <translation>O disco está cheio. O Quillora guarda os downloads em %1 até que terminem, e só há %2 livres lá. Libere espaço nesse disco e clique em Tentar novamente.</translation>
    </message>
    <message>
        <source>The disk of the download folder %1 is full: only %2 is free there. Free up space on it or choose another download folder in Settings, then press Retry.</source>
        <translation>O disco da pasta de downloads %1 está cheio: só há %2 livres lá. Libere espaço nele ou escolha outra pasta de downloads nas Configurações e clique em Tentar novamente.</translation>
    </message>
    <message>
        <source>This site only shows the video to a signed-in visitor, and the cookies in “%1” didn&apos;t get you in. Sign in to the site in your browser, export its cookies to that file again, then press Retry.</source>
        <translation>Este site só mostra o vídeo para quem fez login, e os cookies em “%1” não deram acesso. Faça login no site pelo seu navegador, exporte os cookies dele novamente para esse arquivo e clique em Tentar novamente.</translation>
    </message>
    <message>
        <source>The site wants to be sure you&apos;re not a bot, and the cookies in “%1” didn&apos;t get you past it. Sign in to the site in your browser, export its cookies to that file again, then press Retry.</source>
        <translation>O site quer ter certeza de que você não é um robô, e os cookies em “%1” não foram suficientes. Faça login no site pelo seu navegador, exporte os cookies dele novamente para esse arquivo e clique em Tentar novamente.</translation>
    </message>
    <message>
        <source>YouTube now needs a JavaScript runtime, and yt-dlp couldn&apos;t use one. Quillora&apos;s own copy of yt-dlp brings deno along: check that yt-dlp is set to Quillora&apos;s own in Settings › Downloader, or install deno, then press Retry.</source>
        <translation>O YouTube agora precisa de um ambiente de execução JavaScript, e o yt-dlp não conseguiu usar nenhum. A cópia do yt-dlp do próprio Quillora já traz o deno: verifique se o yt-dlp está em “O do Quillora” em Configurações › Mecanismo de download, ou instale o deno, e clique em Tentar novamente.</translation>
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
        <translation>Melhor vídeo</translation>
    </message>
    <message>
        <source>Audio: %1</source>
        <translation>Áudio: %1</translation>
    </message>
</context>
<context>
    <name>GroupCard</name>
    <message numerus="yes">
        <source>Show the %n items</source>
        <translation>
            <numerusform>Mostrar %n item</numerusform>
            <numerusform>Mostrar os %n itens</numerusform>
        </translation>
    </message>
    <message>
        <source>Hide the items</source>
        <translation>Ocultar os itens</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pausar tudo</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>Retomar tudo</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>Parar tudo</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>Tentar novamente os que falharam</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Remover tudo</translation>
    </message>
    <message>
        <source>Show Items</source>
        <translation>Mostrar itens</translation>
    </message>
    <message>
        <source>Hide Items</source>
        <translation>Ocultar itens</translation>
    </message>
    <message numerus="yes">
        <source>Pause %n Item(s)</source>
        <translation>
            <numerusform>Pausar %n item</numerusform>
            <numerusform>Pausar %n itens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Resume %n Item(s)</source>
        <translation>
            <numerusform>Retomar %n item</numerusform>
            <numerusform>Retomar %n itens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop %n Item(s)</source>
        <translation>
            <numerusform>Parar %n item</numerusform>
            <numerusform>Parar %n itens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Retry %n Failed Item(s)</source>
        <translation>
            <numerusform>Tentar novamente %n item com falha</numerusform>
            <numerusform>Tentar novamente %n itens com falha</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy List Link</source>
        <translation>Copiar link da lista</translation>
    </message>
    <message numerus="yes">
        <source>Remove All %n Item(s)</source>
        <translation>
            <numerusform>Remover %n item</numerusform>
            <numerusform>Remover todos os %n itens</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JSONFile</name>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>o disco é somente leitura</translation>
    </message>
    <message>
        <source>Quillora isn&apos;t allowed to write to %1</source>
        <translation>o Quillora não tem permissão para gravar em %1</translation>
    </message>
    <message>
        <source>the folder %1 doesn&apos;t exist</source>
        <translation>a pasta %1 não existe</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>já existe uma pasta com esse nome</translation>
    </message>
    <message>
        <source>the disk reported a read or write error</source>
        <translation>o disco informou um erro de leitura ou gravação</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: %2.</source>
        <translation>Não foi possível salvar %1: %2.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: it holds a number that can&apos;t be written as JSON.</source>
        <translation>Não foi possível salvar %1: ele contém um número que não pode ser gravado como JSON.</translation>
    </message>
</context>
<context>
    <name>JSONStore</name>
    <message>
        <source>Couldn&apos;t save %1: the unreadable file already there couldn&apos;t be set aside (%2).</source>
        <translation>Não foi possível salvar %1: o arquivo ilegível que já estava lá não pôde ser posto de lado (%2).</translation>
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
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Download concluído</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t finish this download. Try again from the queue.</source>
        <translation>O Quillora não conseguiu concluir este download. Tente novamente pela fila.</translation>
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
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Melhor qualidade</translation>
    </message>
    <message>
        <source>Finishing up…</source>
        <translation>Finalizando…</translation>
    </message>
    <message>
        <source>Looking up the link…</source>
        <translation>Analisando o link…</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Iniciando…</translation>
    </message>
    <message numerus="yes">
        <source>List of %n items</source>
        <translation>
            <numerusform>Lista de %n item</numerusform>
            <numerusform>Lista de %n itens</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Verificando</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Na fila</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Iniciando</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Baixando</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Ao vivo</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Finalizando</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Interrompido</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Escolha</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignorado</translation>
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
            <numerusform>%n item</numerusform>
            <numerusform>%n itens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n running</source>
        <translation>
            <numerusform>%n em andamento</numerusform>
            <numerusform>%n em andamento</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n concluído</numerusform>
            <numerusform>%n concluídos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n com falha</numerusform>
            <numerusform>%n com falha</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LinkIntake</name>
    <message>
        <source>This is not a web link.</source>
        <translation>Isto não é um link da web.</translation>
    </message>
    <message>
        <source>Only web links (http or https) can be downloaded.</source>
        <translation>Só é possível baixar links da web (http ou https).</translation>
    </message>
    <message>
        <source>This link does not name a website.</source>
        <translation>Este link não indica nenhum site.</translation>
    </message>
</context>
<context>
    <name>MediaFileName</name>
    <message>
        <source>Couldn&apos;t move the finished download into %1: %2.</source>
        <translation>Não foi possível mover o download concluído para %1: %2.</translation>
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
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Choose where downloads are saved.</source>
        <translation>Escolha onde os downloads serão salvos.</translation>
    </message>
    <message>
        <source>Choose the executable to use.</source>
        <translation>Escolha o executável a ser usado.</translation>
    </message>
    <message>
        <source>Open the download folder</source>
        <translation>Abrir a pasta de downloads</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>Escolher a pasta de downloads</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Limpar histórico…</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Salvar em</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Formato padrão</translation>
    </message>
    <message>
        <source>Video downloads are merged into MP4. Audio keeps its original format unless you choose one.</source>
        <translation>Os downloads de vídeo são combinados em MP4. O áudio mantém o formato original, a menos que você escolha outro.</translation>
    </message>
    <message>
        <source>Simultaneous downloads</source>
        <translation>Downloads simultâneos</translation>
    </message>
    <message>
        <source>Organize into a folder per site</source>
        <translation>Organizar em uma pasta por site</translation>
    </message>
    <message>
        <source>Sites that need you to sign in</source>
        <translation>Sites que exigem login</translation>
    </message>
    <message>
        <source>Use cookies from</source>
        <translation>Usar cookies de</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportamento</translation>
    </message>
    <message>
        <source>Suggest links from the clipboard</source>
        <translation>Sugerir links da área de transferência</translation>
    </message>
    <message>
        <source>Only while the app is open. Quillora never downloads from the clipboard on its own.</source>
        <translation>Somente enquanto o aplicativo estiver aberto. O Quillora nunca baixa nada da área de transferência por conta própria.</translation>
    </message>
    <message>
        <source>Keep the computer awake while downloading</source>
        <translation>Manter o computador ativo durante os downloads</translation>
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
        <translation>Combina e converte fluxos. No modo Automático, o Quillora usa a própria cópia embutida.</translation>
    </message>
    <message>
        <source>Choose FFmpeg</source>
        <translation>Escolher FFmpeg</translation>
    </message>
    <message>
        <source>ffprobe</source>
        <translation>ffprobe</translation>
    </message>
    <message>
        <source>Choose ffprobe</source>
        <translation>Escolher ffprobe</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Download history</source>
        <translation>Histórico de downloads</translation>
    </message>
    <message>
        <source>Clearing history doesn&apos;t delete any downloaded files.</source>
        <translation>Limpar o histórico não exclui nenhum arquivo baixado.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Clear download history?</source>
        <translation>Limpar o histórico de downloads?</translation>
    </message>
    <message>
        <source>This removes the list of finished downloads. Your downloaded files are not deleted.</source>
        <translation>Isso remove a lista de downloads concluídos. Seus arquivos baixados não são excluídos.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>%n at a time</source>
        <translation>
            <numerusform>%n por vez</numerusform>
            <numerusform>%n por vez</numerusform>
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
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>On System, Quillora is light or dark as your desktop prefers.</source>
        <translation>Em Sistema, o Quillora fica claro ou escuro conforme a preferência da sua área de trabalho.</translation>
    </message>
    <message>
        <source>Choose a cookies file in the Netscape format (cookies.txt) that you exported.</source>
        <translation>Escolha um arquivo de cookies que você exportou no formato Netscape (cookies.txt).</translation>
    </message>
    <message>
        <source>Cookies files (*.txt)</source>
        <translation>Arquivos de cookies (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Some sites only serve video to a signed-in visitor. Each time it downloads, yt-dlp reads cookies from the browser you choose, or from a cookies file you exported from it (cookies.txt); Quillora never stores them. Chrome-based browsers may ask you to unlock your keyring (GNOME Keyring or KWallet).</source>
        <translation>Alguns sites só oferecem vídeo para quem fez login. A cada download, o yt-dlp lê os cookies do navegador escolhido ou de um arquivo de cookies que você exportou dele (cookies.txt); o Quillora nunca os armazena. Navegadores baseados no Chrome podem pedir que você desbloqueie seu chaveiro (GNOME Keyring ou KWallet).</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>%1 · last used profile</source>
        <comment>a browser, when yt-dlp picks the profile</comment>
        <translation>%1 · último perfil usado</translation>
    </message>
    <message>
        <source>A cookies file…</source>
        <translation>Um arquivo de cookies…</translation>
    </message>
    <message>
        <source>Quillora can&apos;t use this file for cookies.</source>
        <translation>O Quillora não pode usar este arquivo para cookies.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Verificar agora</translation>
    </message>
    <message>
        <source>Check for a newer yt-dlp now</source>
        <translation>Procurar agora um yt-dlp mais recente</translation>
    </message>
    <message>
        <source>Use the Previous Version</source>
        <translation>Usar a versão anterior</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Mecanismo de download</translation>
    </message>
    <message>
        <source>Fetches the media.</source>
        <translation>Obtém a mídia.</translation>
    </message>
    <message>
        <source>Release channel</source>
        <translation>Canal de versões</translation>
    </message>
    <message>
        <source>Nightly builds get fixes for sites the day they are made; yt-dlp recommends them to regular users. For Quillora&apos;s own yt-dlp only.</source>
        <translation>As versões Nightly recebem correções para os sites no mesmo dia em que são feitas; o yt-dlp as recomenda para quem o usa com frequência. Somente para o yt-dlp do próprio Quillora.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Ainda não verificado.</translation>
    </message>
    <message>
        <source>JavaScript runtime</source>
        <translation>Ambiente de execução JavaScript</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Procurando…</translation>
    </message>
    <message>
        <source>Quillora&apos;s Own (Kept Current)</source>
        <translation>O do Quillora (sempre atualizado)</translation>
    </message>
    <message>
        <source>The One on This System</source>
        <translation>O deste sistema</translation>
    </message>
    <message>
        <source>Choose a File…</source>
        <translation>Escolher um arquivo…</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Estável</translation>
    </message>
    <message>
        <source>Nightly</source>
        <translation>Nightly</translation>
    </message>
    <message>
        <source>No yt-dlp was found. Choose Quillora&apos;s own to have it fetched, or install yt-dlp.</source>
        <translation>Nenhum yt-dlp foi encontrado. Escolha “O do Quillora” para que ele seja baixado, ou instale o yt-dlp.</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>versão desconhecida</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) old</source>
        <translation>
            <numerusform>de %n ano atrás</numerusform>
            <numerusform>de %n anos atrás</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s) old</source>
        <translation>
            <numerusform>de %n mês atrás</numerusform>
            <numerusform>de %n meses atrás</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) old</source>
        <translation>
            <numerusform>de %n dia atrás</numerusform>
            <numerusform>de %n dias atrás</numerusform>
        </translation>
    </message>
    <message>
        <source>Quillora&apos;s own copy</source>
        <translation>o do Quillora</translation>
    </message>
    <message>
        <source>installed on this system (%1)</source>
        <translation>instalado neste sistema (%1)</translation>
    </message>
    <message>
        <source>your file (%1)</source>
        <translation>seu arquivo (%1)</translation>
    </message>
    <message>
        <source>Quillora is fetching its own copy; until it is ready, this one is used.</source>
        <translation>O Quillora está baixando o próprio yt-dlp; até que ele esteja pronto, este é usado.</translation>
    </message>
    <message>
        <source>Quillora&apos;s own copy isn&apos;t there yet, so this one is used. Press Check Now to fetch it.</source>
        <translation>O yt-dlp do próprio Quillora ainda não está disponível, então este é usado. Clique em Verificar agora para baixá-lo.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>Last checked %1: %2</source>
        <translation>Última verificação em %1: %2</translation>
    </message>
    <message>
        <source>None found. Some sites need one: Quillora fetches deno for its own yt-dlp; with another yt-dlp, install deno.</source>
        <translation>Nenhum encontrado. Alguns sites precisam de um: o Quillora baixa o deno para o próprio yt-dlp; com outro yt-dlp, instale o deno.</translation>
    </message>
    <message>
        <source>%1, Quillora&apos;s own</source>
        <translation>%1, o do Quillora</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Go back to yt-dlp %1.</source>
        <translation>Voltar ao yt-dlp %1.</translation>
    </message>
    <message>
        <source>Now: FFmpeg %1.</source>
        <translation>Agora: FFmpeg %1.</translation>
    </message>
    <message>
        <source>FFmpeg was not found.</source>
        <translation>O FFmpeg não foi encontrado.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>%1&apos;s cookies can&apos;t be read on Linux, so Quillora downloads without cookies. If a site needs you signed in, pick another browser under Settings › Use cookies from.</source>
        <translation>Os cookies do %1 não podem ser lidos no Linux, então o Quillora baixa sem cookies. Se um site exigir que você esteja conectado, escolha outro navegador em Configurações › Usar cookies de.</translation>
    </message>
    <message>
        <source>Quillora doesn&apos;t know the browser your settings name for cookies, so it downloads without cookies. If a site needs you signed in, pick a browser under Settings › Use cookies from.</source>
        <translation>O Quillora não conhece o navegador indicado nas suas configurações para os cookies, então baixa sem cookies. Se um site exigir que você esteja conectado, escolha um navegador em Configurações › Usar cookies de.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Quillora did not understand the request.</source>
        <translation>O Quillora não entendeu a solicitação.</translation>
    </message>
</context>
<context>
    <name>YtDlpUpdater</name>
    <message>
        <source>Couldn&apos;t save the download from %1 (%2).</source>
        <translation>Não foi possível salvar o download de %1 (%2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1 (%2).</source>
        <translation>Não foi possível acessar %1 (%2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1 (%2).</source>
        <translation>Não foi possível gravar %1 (%2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t make %1 executable (%2).</source>
        <translation>Não foi possível tornar %1 executável (%2).</translation>
    </message>
    <message>
        <source>Unexpected response from GitHub (%1).</source>
        <translation>Resposta inesperada do GitHub (%1).</translation>
    </message>
    <message>
        <source>The downloaded yt-dlp didn&apos;t run correctly (%1).</source>
        <translation>O yt-dlp baixado não foi executado corretamente (%1).</translation>
    </message>
    <message>
        <source>The downloaded yt-dlp didn&apos;t match its published checksum.</source>
        <translation>O yt-dlp baixado não corresponde à soma de verificação publicada.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the folder %1.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t set the time of %1 (%2).</source>
        <translation>Não foi possível alterar a data de modificação de %1 (%2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the installed yt-dlp version.</source>
        <translation>Não foi possível ler a versão instalada do yt-dlp.</translation>
    </message>
    <message>
        <source>The release description from GitHub isn&apos;t valid JSON (%1).</source>
        <translation>A descrição da versão no GitHub não é um JSON válido (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a temporary file for the download (%1).</source>
        <translation>Não foi possível criar um arquivo temporário para o download (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the download (%1).</source>
        <translation>Não foi possível ler o download (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t put the new yt-dlp in place at %1 (%2).</source>
        <translation>Não foi possível colocar o novo yt-dlp em %1 (%2).</translation>
    </message>
    <message>
        <source>The downloaded yt-dlp didn&apos;t answer when asked for its version, so it wasn&apos;t installed.</source>
        <translation>O yt-dlp baixado não respondeu quando sua versão foi consultada, então não foi instalado.</translation>
    </message>
    <message>
        <source>The installed yt-dlp didn&apos;t answer when asked for its version.</source>
        <translation>O yt-dlp instalado não respondeu quando sua versão foi consultada.</translation>
    </message>
    <message>
        <source>Quillora fetches its tools only over https and refused %1.</source>
        <translation>O Quillora só baixa suas ferramentas por https e recusou %1.</translation>
    </message>
    <message>
        <source>The checksums of this yt-dlp release aren&apos;t signed with yt-dlp&apos;s release key (%1), so it wasn&apos;t installed.</source>
        <translation>As somas de verificação desta versão do yt-dlp não estão assinadas com a chave de lançamento do yt-dlp (%1), então ela não foi instalada.</translation>
    </message>
    <message>
        <source>There is no previous yt-dlp to go back to.</source>
        <translation>Não há um yt-dlp anterior para o qual voltar.</translation>
    </message>
    <message>
        <source>Couldn&apos;t put the previous yt-dlp back (%1).</source>
        <translation>Não foi possível restaurar o yt-dlp anterior (%1).</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Quillora is already running but did not answer. Close it, or end it if it hangs, and try again.
</source>
        <translation>O Quillora já está em execução, mas não respondeu. Feche-o (ou force o encerramento, se ele estiver travado) e tente novamente.
</translation>
    </message>
    <message numerus="yes">
        <source>Added %n link(s) to Quillora.</source>
        <translation>
            <numerusform>%n link adicionado ao Quillora.</numerusform>
            <numerusform>%n links adicionados ao Quillora.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n link(s) already in the queue or not usable.</source>
        <translation>
            <numerusform>%n link ignorado por já estar na fila ou não poder ser usado.</numerusform>
            <numerusform>%n links ignorados por já estarem na fila ou não poderem ser usados.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillora</name>
    <message>
        <source>Unexpected response from deno&apos;s release service (%1).</source>
        <translation>Resposta inesperada do serviço de versões do deno (%1).</translation>
    </message>
</context>
<context>
    <name>quillora::AboutDialog</name>
    <message>
        <source>About Quillora</source>
        <translation>Sobre o Quillora</translation>
    </message>
    <message>
        <source>Paste. Download. Keep.</source>
        <translation>Cole. Baixe. Guarde.</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Quillora developers.
Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later), with no warranty.</source>
        <translation>Copyright © 2026 os desenvolvedores do Quillora.
Software livre sob a Licença Pública Geral GNU, versão 3 ou posterior (GPL-3.0-or-later), sem nenhuma garantia.</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Versão %1 (compilação %2)</translation>
    </message>
</context>
<context>
    <name>quillora::AppDelegate</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Quit Quillora</source>
        <translation>Sair do Quillora</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Janela</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Quillora Help</source>
        <translation>Ajuda do Quillora</translation>
    </message>
    <message>
        <source>About Quillora</source>
        <translation>Sobre o Quillora</translation>
    </message>
    <message>
        <source>Paste. Download. Keep.</source>
        <translation>Cole. Baixe. Guarde.</translation>
    </message>
    <message>
        <source>Everything works from the keyboard:</source>
        <translation>Tudo funciona pelo teclado:</translation>
    </message>
    <message>
        <source>%1 pastes links into the link field and %2 adds them to the queue.</source>
        <translation>%1 cola links no campo de link e %2 os adiciona à fila.</translation>
    </message>
    <message>
        <source>%1 and %2 move through the link field, the format, Download, Settings, the Queue and History tabs and the list; %3 presses what has the ring.</source>
        <translation>%1 e %2 percorrem o campo de link, o formato, Baixar, Configurações, as abas Fila e Histórico e a lista; %3 aciona o que está com o contorno.</translation>
    </message>
    <message>
        <source>In the list, %1 and %2 go from row to row, %3 reaches the row&apos;s buttons, and %4 or %5 opens its menu with every action of the row.</source>
        <translation>Na lista, %1 e %2 passam de uma linha para outra, %3 chega aos botões da linha e %4 ou %5 abre o menu dela com todas as ações.</translation>
    </message>
    <message>
        <source>%1 opens Settings, %2 closes Settings, this help and About, %3 shows this help, %4 minimizes the window and %5 quits.</source>
        <translation>%1 abre as Configurações, %2 fecha as Configurações, esta ajuda e Sobre, %3 mostra esta ajuda, %4 minimiza a janela e %5 encerra o Quillora.</translation>
    </message>
    <message>
        <source>%1 opens the menus. The Edit menu works on the field you were in: %2 undo, %3 redo, %4 cut, %5 copy, %6 paste, %7 select all.</source>
        <translation>%1 abre os menus. O menu Editar age sobre o campo em que você estava: %2 desfazer, %3 refazer, %4 recortar, %5 copiar, %6 colar, %7 selecionar tudo.</translation>
    </message>
    <message>
        <source>Paste one or more links into the link field and press Download. Open Settings to choose the save location, format, tools, and appearance.</source>
        <translation>Cole um ou mais links no campo de link e clique em Baixar. Abra as Configurações para escolher onde salvar, o formato, as ferramentas e a aparência.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message numerus="yes">
        <source>%n download(s) is/are running. Quit and resume them next time?</source>
        <translation>
            <numerusform>%n download está em andamento. Sair e retomá-lo na próxima vez?</numerusform>
            <numerusform>%n downloads estão em andamento. Sair e retomá-los na próxima vez?</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Limpar concluídos</translation>
    </message>
</context>
<context>
    <name>quillora::AppModel</name>
    <message>
        <source>No valid URLs found in the input.</source>
        <translation>Nenhum link válido foi encontrado no texto.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save settings.</source>
        <translation>Não foi possível salvar as configurações.</translation>
    </message>
    <message>
        <source>Couldn&apos;t clear history.</source>
        <translation>Não foi possível limpar o histórico.</translation>
    </message>
    <message>
        <source>History cleared.</source>
        <translation>Histórico limpo.</translation>
    </message>
    <message numerus="yes">
        <source>Adding %n item(s).</source>
        <translation>
            <numerusform>Adicionando %n item.</numerusform>
            <numerusform>Adicionando %n itens.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n unsupported or invalid link(s).</source>
        <translation>
            <numerusform>%n link não suportado ou inválido foi ignorado.</numerusform>
            <numerusform>%n links não suportados ou inválidos foram ignorados.</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no finished downloads in the queue.</source>
        <translation>Não há downloads concluídos na fila.</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %n finished download(s) from the queue; the history keeps them.</source>
        <translation>
            <numerusform>%n download concluído removido da fila; o histórico o mantém.</numerusform>
            <numerusform>%n downloads concluídos removidos da fila; o histórico os mantém.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillora::BrandLogo</name>
    <message>
        <source>Quillora logo</source>
        <translation>Logotipo do Quillora</translation>
    </message>
</context>
<context>
    <name>quillora::ClipboardSuggestions</name>
    <message>
        <source>Links from the clipboard: press Download to add them.</source>
        <translation>Links da área de transferência: clique em Baixar para adicioná-los.</translation>
    </message>
</context>
<context>
    <name>quillora::DenoUpdater</name>
    <message>
        <source>The deno download isn&apos;t a zip archive (%1).</source>
        <translation>O download do deno não é um arquivo zip (%1).</translation>
    </message>
    <message>
        <source>The deno download is damaged (%1).</source>
        <translation>O download do deno está corrompido (%1).</translation>
    </message>
    <message>
        <source>The deno download unpacks to more than expected, so it wasn&apos;t installed.</source>
        <translation>O download do deno fica maior do que o esperado ao ser descompactado, então não foi instalado.</translation>
    </message>
    <message>
        <source>The deno download doesn&apos;t hold the deno program.</source>
        <translation>O download do deno não contém o programa deno.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the folder %1.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1 (%2).</source>
        <translation>Não foi possível gravar %1 (%2).</translation>
    </message>
    <message>
        <source>The downloaded deno didn&apos;t match its published checksum.</source>
        <translation>O deno baixado não corresponde à soma de verificação publicada.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make %1 executable (%2).</source>
        <translation>Não foi possível tornar %1 executável (%2).</translation>
    </message>
    <message>
        <source>The downloaded deno didn&apos;t run correctly (reported %1, expected %2).</source>
        <translation>O deno baixado não foi executado corretamente (informou %1 em vez de %2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t put the new deno in place at %1 (%2).</source>
        <translation>Não foi possível colocar o novo deno em %1 (%2).</translation>
    </message>
</context>
<context>
    <name>quillora::HistoryPane</name>
    <message>
        <source>No downloads yet</source>
        <translation>Nenhum download ainda</translation>
    </message>
    <message>
        <source>Finished downloads appear here. History stays on this computer and can be cleared in Settings.</source>
        <translation>Os downloads concluídos aparecem aqui. O histórico fica neste computador e pode ser limpo nas Configurações.</translation>
    </message>
    <message>
        <source>Finished downloads</source>
        <translation>Downloads concluídos</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar link</translation>
    </message>
    <message numerus="yes">
        <source>Show %n File(s) in Folder</source>
        <translation>
            <numerusform>Mostrar %n arquivo na pasta</numerusform>
            <numerusform>Mostrar %n arquivos na pasta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Link(s)</source>
        <translation>
            <numerusform>Copiar %n link</numerusform>
            <numerusform>Copiar %n links</numerusform>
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
        <translation>Mostrar na pasta</translation>
    </message>
</context>
<context>
    <name>quillora::JobCardDelegate</name>
    <message numerus="yes">
        <source>Download all %n items</source>
        <translation>
            <numerusform>Baixar %n item</numerusform>
            <numerusform>Baixar todos os %n itens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download the first %n</source>
        <translation>
            <numerusform>Baixar só o primeiro (%n)</numerusform>
            <numerusform>Baixar os primeiros %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Remover da lista</translation>
    </message>
    <message numerus="yes">
        <source>Download All %n Items</source>
        <translation>
            <numerusform>Baixar %n item</numerusform>
            <numerusform>Baixar todos os %n itens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download the First %n</source>
        <translation>
            <numerusform>Baixar só o primeiro (%n)</numerusform>
            <numerusform>Baixar os primeiros %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose How Many…</source>
        <translation>Escolher quantos…</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Copy Error Details</source>
        <translation>Copiar detalhes do erro</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Remover da lista</translation>
    </message>
</context>
<context>
    <name>quillora::MainContent</name>
    <message>
        <source>Queue</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Quillora</source>
        <translation>Quillora</translation>
    </message>
    <message>
        <source>Paste. Download. Keep.</source>
        <translation>Cole. Baixe. Guarde.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Paste a video or stream link…</source>
        <translation>Cole um link de vídeo ou de transmissão…</translation>
    </message>
    <message>
        <source>Paste one or more links, separated by spaces or commas</source>
        <translation>Cole um ou mais links, separados por espaços ou vírgulas</translation>
    </message>
    <message>
        <source>Link to download</source>
        <translation>Link a baixar</translation>
    </message>
    <message>
        <source>Download format</source>
        <translation>Formato do download</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Add to the queue (Return)</source>
        <translation>Adicionar à fila (Enter)</translation>
    </message>
    <message>
        <source>Paste a link to download.</source>
        <translation>Cole um link para baixar.</translation>
    </message>
    <message>
        <source>The clipboard holds no link to download.</source>
        <translation>A área de transferência não contém nenhum link para baixar.</translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>A pasta “%1” não existe.</translation>
    </message>
    <message numerus="yes">
        <source>%n active download(s)</source>
        <translation>
            <numerusform>%n download ativo</numerusform>
            <numerusform>%n downloads ativos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more part(s) of the text could not be used either.</source>
        <translation>
            <numerusform>Também não foi possível usar mais %n parte do texto.</numerusform>
            <numerusform>Também não foi possível usar mais %n partes do texto.</numerusform>
        </translation>
    </message>
    <message>
        <source>The pasted text is too long for the link field and holds no link to download.</source>
        <translation>O texto colado é longo demais para o campo de link e não contém nenhum link para baixar.</translation>
    </message>
    <message>
        <source>The pasted list is too long for the link field, so its links went straight to the queue.</source>
        <translation>A lista colada é longa demais para o campo de link, então os links foram direto para a fila.</translation>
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
        <translation>Pronto quando você quiser</translation>
    </message>
    <message>
        <source>Paste a link from YouTube, Vimeo, a live stream, or almost any video site, then press Download.</source>
        <translation>Cole um link do YouTube, do Vimeo, de uma transmissão ao vivo ou de quase qualquer site de vídeos e clique em Baixar.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>Download Part of the List</source>
        <translation>Baixar parte da lista</translation>
    </message>
    <message>
        <source>How many items of “%1” should be downloaded, starting with the first?</source>
        <translation>Quantos itens de “%1” você quer baixar, a partir do primeiro?</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Limpar concluídos</translation>
    </message>
    <message numerus="yes">
        <source>Pause %n Job(s)</source>
        <translation>
            <numerusform>Pausar %n download</numerusform>
            <numerusform>Pausar %n downloads</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Resume %n Job(s)</source>
        <translation>
            <numerusform>Retomar %n download</numerusform>
            <numerusform>Retomar %n downloads</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop %n Job(s)</source>
        <translation>
            <numerusform>Parar %n download</numerusform>
            <numerusform>Parar %n downloads</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Retry %n Job(s)</source>
        <translation>
            <numerusform>Tentar novamente %n download</numerusform>
            <numerusform>Tentar novamente %n downloads</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Link(s)</source>
        <translation>
            <numerusform>Copiar %n link</numerusform>
            <numerusform>Copiar %n links</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Show %n File(s) in Folder</source>
        <translation>
            <numerusform>Mostrar %n arquivo na pasta</numerusform>
            <numerusform>Mostrar %n arquivos na pasta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n Job(s)</source>
        <translation>
            <numerusform>Remover %n download</numerusform>
            <numerusform>Remover %n downloads</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Jobs</source>
        <translation>Remover downloads</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n job(s) from the queue?</source>
        <translation>
            <numerusform>Remover %n download da fila?</numerusform>
            <numerusform>Remover %n downloads da fila?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them are downloading. They will be stopped, and what they have downloaded so far will be deleted.</source>
        <translation>
            <numerusform>%n deles está sendo baixado. Ele será parado, e o que já foi baixado será excluído.</numerusform>
            <numerusform>%n deles estão sendo baixados. Eles serão parados, e o que já foi baixado será excluído.</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>quillora::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
</context>
</TS>
