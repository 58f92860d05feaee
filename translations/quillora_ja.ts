<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>BrowserProfiles</name>
    <message>
        <source>%1 (Flatpak)</source>
        <translation>%1（Flatpak）</translation>
    </message>
    <message>
        <source>%1 (Snap)</source>
        <translation>%1（Snap）</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>a browser and one of its profiles</comment>
        <translation>%1・%2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Run “quillora --help” to see the options.</source>
        <translation>オプションを確認するには「quillora --help」を実行してください。</translation>
    </message>
    <message>
        <source>Usage: quillora [options] [links…]</source>
        <translation>使い方: quillora [オプション] [リンク…]</translation>
    </message>
    <message>
        <source>Downloads video and audio from web links with yt-dlp.
Links given here are added to the queue of the Quillora window; when Quillora is already running, they are handed to it.</source>
        <translation>yt-dlpを使って、Webのリンクから動画や音声をダウンロードします。
ここで指定したリンクはQuilloraのウィンドウのキューに追加されます。Quilloraがすでに起動している場合は、起動中のQuilloraに渡されます。</translation>
    </message>
    <message>
        <source>Show these options and exit.</source>
        <translation>このオプション一覧を表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Download the links as NAME: %1. Without it, the format last chosen in the window.</source>
        <translation>リンクを指定した形式名でダウンロードします（%1）。省略すると、ウィンドウで最後に選んだ形式を使います。</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>形式名</translation>
    </message>
    <message>
        <source>Save the links&apos; files in DIR instead of the download folder.</source>
        <translation>リンクのファイルを、ダウンロードフォルダーではなく指定したフォルダーに保存します。</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Add the links on the clipboard.</source>
        <translation>クリップボードにあるリンクを追加します。</translation>
    </message>
    <message>
        <source>Web links (http or https) to download.</source>
        <translation>ダウンロードするWebリンク（httpまたはhttps）。</translation>
    </message>
    <message>
        <source>[links…]</source>
        <translation>[リンク…]</translation>
    </message>
    <message>
        <source>--format and --folder apply to links; name at least one link.</source>
        <translation>--format と --folder はリンクに対して使います。リンクを1つ以上指定してください。</translation>
    </message>
    <message>
        <source>“%1” is not a format. Choose one of: %2.</source>
        <translation>「%1」は形式ではありません。次のいずれかを選んでください：%2。</translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>フォルダー「%1」は存在しません。</translation>
    </message>
    <message>
        <source>“%1” is not a folder.</source>
        <translation>「%1」はフォルダーではありません。</translation>
    </message>
    <message>
        <source>The folder “%1” cannot be written to.</source>
        <translation>フォルダー「%1」に書き込めません。</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <translation>「%1」：%2</translation>
    </message>
    <message>
        <source>None of the links can be downloaded; nothing was added.</source>
        <translation>ダウンロードできるリンクがないため、何も追加しませんでした。</translation>
    </message>
</context>
<context>
    <name>CookiesFile</name>
    <message>
        <source>Quillora can&apos;t open “%1”. Choose a cookies file you can read.</source>
        <translation>Quilloraは「%1」を開けません。読み取れるCookieファイルを選んでください。</translation>
    </message>
    <message>
        <source>“%1” holds no cookies. Sign in to the site in your browser, export its cookies again and choose the new file.</source>
        <translation>「%1」にはCookieが入っていません。ブラウザーでサイトにログインし、Cookieを書き出し直して、新しいファイルを選んでください。</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a cookies file. Export your cookies in the Netscape format (cookies.txt) with a browser extension and choose that file.</source>
        <translation>「%1」はCookieファイルではありません。ブラウザーの拡張機能でCookieをNetscape形式（cookies.txt）で書き出し、そのファイルを選んでください。</translation>
    </message>
    <message>
        <source>“%1” holds cookies in JSON, which yt-dlp can&apos;t read. Export them again in the Netscape format (cookies.txt).</source>
        <translation>「%1」のCookieはJSON形式のため、yt-dlpでは読み込めません。Netscape形式（cookies.txt）で書き出し直してください。</translation>
    </message>
    <message>
        <source>“%1” doesn&apos;t start with the line “# Netscape HTTP Cookie File”, which yt-dlp needs. Export your cookies again, or add that line at the top of the file.</source>
        <translation>「%1」は、yt-dlpに必要な「# Netscape HTTP Cookie File」の行で始まっていません。Cookieを書き出し直すか、ファイルの先頭にその行を追加してください。</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>Unknown title</source>
        <translation>タイトル不明</translation>
    </message>
</context>
<context>
    <name>DownloadProgress</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>DownloadQueue</name>
    <message>
        <source>Couldn&apos;t read %1&apos;s cookies, so Quillora tried without them.</source>
        <translation>%1のCookieを読み込めなかったため、QuilloraはCookieを使わずに試しました。</translation>
    </message>
    <message>
        <source>The chosen format wasn&apos;t offered, so Quillora downloaded the best available one.</source>
        <translation>選んだ形式が提供されていなかったため、Quilloraは利用できる最高の形式でダウンロードしました。</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the cookies file “%1”, so Quillora tried without it.</source>
        <translation>Cookieファイル「%1」を読み込めなかったため、QuilloraはCookieを使わずに試しました。</translation>
    </message>
</context>
<context>
    <name>DownloaderNotice</name>
    <message>
        <source>yt-dlp notice</source>
        <translation>yt-dlpのお知らせ</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t fetch its own yt-dlp, and this computer has none, so nothing can be downloaded yet. %1</source>
        <translation>Quillora独自のyt-dlpを取得できませんでした。このコンピューターにもyt-dlpがないため、まだ何もダウンロードできません。%1</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t fetch its own yt-dlp, so downloads use the one on this system (%1) until it can. %2</source>
        <translation>Quillora独自のyt-dlpを取得できなかったため、取得できるまではこのシステムのyt-dlp（%1）でダウンロードします。%2</translation>
    </message>
    <message>
        <source>Quillora is fetching its own yt-dlp. Until it is ready, downloads use the one on this system (%1).</source>
        <translation>Quillora独自のyt-dlpを取得しています。準備ができるまでは、このシステムのyt-dlp（%1）でダウンロードします。</translation>
    </message>
    <message>
        <source>Quillora&apos;s own yt-dlp (%1) couldn&apos;t be kept current and may no longer work with today&apos;s sites. %2</source>
        <translation>Quillora独自のyt-dlp（%1）を最新の状態に保てませんでした。現在のサイトでは動作しない可能性があります。%2</translation>
    </message>
    <message>
        <source>The yt-dlp in use (%1) is more than 90 days old and may no longer work with today&apos;s sites. Choose Quillora&apos;s own, kept current, in Settings › Downloader.</source>
        <translation>使用中のyt-dlp（%1）はリリースから90日を超えており、現在のサイトでは動作しない可能性があります。「設定」›「ダウンローダー」で「Quillora独自のもの（常に最新）」を選んでください。</translation>
    </message>
</context>
<context>
    <name>DownloaderStatus</name>
    <message>
        <source>Up to date.</source>
        <translation>最新です。</translation>
    </message>
    <message>
        <source>Updated from %1 to %2.</source>
        <translation>%1から%2に更新しました。</translation>
    </message>
    <message>
        <source>Installed %1.</source>
        <translation>%1をインストールしました。</translation>
    </message>
</context>
<context>
    <name>FailureAdvisor</name>
    <message>
        <source>The download failed.</source>
        <translation>ダウンロードに失敗しました。</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t read %1&apos;s cookies. Check that %1 is installed and has been opened at least once, unlock your keyring if your desktop asks, or pick another browser in Settings.</source>
        <translation>Quilloraは%1のCookieを読み込めませんでした。%1がインストールされていて一度以上起動したことがあるか確認してください。デスクトップから求められた場合はキーリングのロックを解除するか、「設定」で別のブラウザーを選んでください。</translation>
    </message>
    <message>
        <source>FFmpeg is needed to finish this download. Install it with your package manager (for example: sudo apt install ffmpeg) or set its location in Settings.</source>
        <translation>このダウンロードを完了するにはFFmpegが必要です。パッケージマネージャーでインストールする（例：sudo apt install ffmpeg）か、「設定」で場所を指定してください。</translation>
    </message>
    <message>
        <source>This video is protected by DRM, so it can&apos;t be downloaded.</source>
        <translation>この動画はDRMで保護されているため、ダウンロードできません。</translation>
    </message>
    <message>
        <source>This video is only for the channel&apos;s paying members. If you are one, sign in to the site in %1, then press Retry.</source>
        <translation>この動画はチャンネルの有料メンバー限定です。メンバーの方は、%1でサイトにログインしてから「再試行」を押してください。</translation>
    </message>
    <message>
        <source>This video is only for the channel&apos;s paying members. If you are one, sign in to the site in your browser, choose that browser under Settings › Use cookies from, then press Retry.</source>
        <translation>この動画はチャンネルの有料メンバー限定です。メンバーの方は、ブラウザーでサイトにログインし、「設定」›「Cookieの読み込み元」でそのブラウザーを選んでから「再試行」を押してください。</translation>
    </message>
    <message>
        <source>This live stream hasn&apos;t started yet. Press Retry once it&apos;s live.</source>
        <translation>このライブ配信はまだ始まっていません。配信が始まったら「再試行」を押してください。</translation>
    </message>
    <message>
        <source>This list has no videos to download.</source>
        <translation>このリストにはダウンロードできる動画がありません。</translation>
    </message>
    <message>
        <source>This site only shows the video to a signed-in visitor. Sign in to the site in %1, then press Retry.</source>
        <translation>このサイトでは、ログインしている人にしか動画が表示されません。%1でサイトにログインしてから「再試行」を押してください。</translation>
    </message>
    <message>
        <source>This site only shows the video to a signed-in visitor. Sign in to it in your browser, choose that browser under Settings › Use cookies from, then press Retry.</source>
        <translation>このサイトでは、ログインしている人にしか動画が表示されません。ブラウザーでサイトにログインし、「設定」›「Cookieの読み込み元」でそのブラウザーを選んでから「再試行」を押してください。</translation>
    </message>
    <message>
        <source>This video isn&apos;t available in your region.</source>
        <translation>この動画はお住まいの地域では利用できません。</translation>
    </message>
    <message>
        <source>The stream isn&apos;t live right now. Press Retry once it has started.</source>
        <translation>この配信は現在ライブ中ではありません。配信が始まったら「再試行」を押してください。</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t find a video at this link. Try the link of the video&apos;s own page.</source>
        <translation>Quilloraはこのリンクで動画を見つけられませんでした。動画そのもののページのリンクを試してください。</translation>
    </message>
    <message>
        <source>The video couldn&apos;t be found. It may have been removed or made private, or the link may be incomplete.</source>
        <translation>動画が見つかりませんでした。削除されたか非公開にされたか、リンクが不完全な可能性があります。</translation>
    </message>
    <message>
        <source>The site refused the download (HTTP 403). Some sites only allow playback inside their own pages.</source>
        <translation>サイトにダウンロードを拒否されました（HTTP 403）。サイトによっては、そのサイトのページ内でしか再生できません。</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the site. Check your internet connection, then press Retry.</source>
        <translation>サイトに接続できませんでした。インターネット接続を確認してから「再試行」を押してください。</translation>
    </message>
    <message>
        <source>The server at %1 refused the connection. Check that it is running, then press Retry.</source>
        <translation>%1 のサーバーが接続を拒否しました。サーバーが動作していることを確認してから「再試行」を押してください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server at %1. Check that it is running and connected to your network, then press Retry.</source>
        <translation>%1 のサーバーに接続できませんでした。サーバーが動作していてネットワークにつながっていることを確認してから「再試行」を押してください。</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t read the cookies file “%1”. Export your cookies from the browser again, or choose another file in Settings.</source>
        <translation>QuilloraはCookieファイル「%1」を読み込めませんでした。ブラウザーからCookieを書き出し直すか、「設定」で別のファイルを選んでください。</translation>
    </message>
    <message>
        <source>This video is only for the channel&apos;s paying members. If you are one, sign in to the site in your browser, export its cookies to “%1” again, then press Retry.</source>
        <translation>この動画はチャンネルの有料メンバー限定です。メンバーの方は、ブラウザーでサイトにログインし、Cookieを「%1」に書き出し直してから「再試行」を押してください。</translation>
    </message>
    <message>
        <source>The site wants to be sure you&apos;re not a bot. Sign in to the site in %1, then press Retry.</source>
        <translation>サイトがボットでないことを確認しようとしています。%1でサイトにログインしてから「再試行」を押してください。</translation>
    </message>
    <message>
        <source>The site wants to be sure you&apos;re not a bot. Sign in to it in your browser, choose that browser under Settings › Use cookies from, then press Retry.</source>
        <translation>サイトがボットでないことを確認しようとしています。ブラウザーでサイトにログインし、「設定」›「Cookieの読み込み元」でそのブラウザーを選んでから「再試行」を押してください。</translation>
    </message>
    <message>
        <source>The site is turning requests away because too many came from this computer. Wait a few minutes, then press Retry. Quillora waits a minute before its next download from this site.</source>
        <translation>このコンピューターからのリクエストが多すぎるため、サイトがリクエストを拒否しています。数分待ってから「再試行」を押してください。Quilloraはこのサイトからの次のダウンロードを始める前に1分待ちます。</translation>
    </message>
    <message>
        <source>The site doesn&apos;t offer this video in the chosen format, nor in any other that Quillora could download.</source>
        <translation>このサイトは、この動画を選んだ形式でも、Quilloraがダウンロードできるほかの形式でも提供していません。</translation>
    </message>
    <message>
        <source>The server sent no data for this file. Press Retry to try again; what has arrived so far is kept.</source>
        <translation>サーバーからこのファイルのデータが送られてきませんでした。「再試行」を押してもう一度試してください。すでに届いた分は保持されます。</translation>
    </message>
    <message>
        <source>The server stopped sending before the file was complete. Press Retry to download the rest.</source>
        <translation>ファイルが揃う前にサーバーからの送信が止まりました。「再試行」を押すと残りをダウンロードします。</translation>
    </message>
    <message>
        <source>The downloaded file is incomplete or damaged, most likely because the server stopped sending early. Press Retry to download it again.</source>
        <translation>ダウンロードしたファイルが不完全か壊れています。サーバーからの送信が途中で止まったためと思われます。「再試行」を押すともう一度ダウンロードします。</translation>
    </message>
    <message>
        <source>The disk is full. Free up some space on it, then press Retry.</source>
        <translation>ディスクがいっぱいです。空き容量を確保してから「再試行」を押してください。</translation>
    </message>
    <message>
        <source>The disk is full. Quillora keeps downloads in %1 until they are finished, and only %2 is free there. Free up space on that disk, then press Retry.</source>
        <translation>ディスクがいっぱいです。Quilloraはダウンロードが完了するまで%1に保存しますが、そこには%2しか空きがありません。そのディスクの空き容量を確保してから「再試行」を押してください。</translation>
    </message>
    <message>
        <source>The disk of the download folder %1 is full: only %2 is free there. Free up space on it or choose another download folder in Settings, then press Retry.</source>
        <translation>ダウンロードフォルダー%1のディスクがいっぱいです。空きは%2しかありません。空き容量を確保するか、「設定」で別のダウンロードフォルダーを選んでから「再試行」を押してください。</translation>
    </message>
    <message>
        <source>This site only shows the video to a signed-in visitor, and the cookies in “%1” didn&apos;t get you in. Sign in to the site in your browser, export its cookies to that file again, then press Retry.</source>
        <translation>このサイトでは、ログインしている人にしか動画が表示されません。「%1」のCookieではログインできませんでした。ブラウザーでサイトにログインし、Cookieをそのファイルに書き出し直してから「再試行」を押してください。</translation>
    </message>
    <message>
        <source>The site wants to be sure you&apos;re not a bot, and the cookies in “%1” didn&apos;t get you past it. Sign in to the site in your browser, export its cookies to that file again, then press Retry.</source>
        <translation>サイトがボットでないことを確認しようとしていますが、「%1」のCookieでは確認を通過できませんでした。ブラウザーでサイトにログインし、Cookieをそのファイルに書き出し直してから「再試行」を押してください。</translation>
    </message>
    <message>
        <source>YouTube now needs a JavaScript runtime, and yt-dlp couldn&apos;t use one. Quillora&apos;s own copy of yt-dlp brings deno along: check that yt-dlp is set to Quillora&apos;s own in Settings › Downloader, or install deno, then press Retry.</source>
        <translation>YouTubeではJavaScriptランタイムが必要になりましたが、yt-dlpはランタイムを使えませんでした。Quillora独自のyt-dlpにはdenoが付属しています。「設定」›「ダウンローダー」でyt-dlpが「Quillora独自のもの」になっているか確認するか、denoをインストールしてから「再試行」を押してください。</translation>
    </message>
</context>
<context>
    <name>FormatMenu</name>
    <message>
        <source>Original</source>
        <translation>元の形式</translation>
    </message>
    <message>
        <source>Best video</source>
        <translation>最高画質の動画</translation>
    </message>
    <message>
        <source>Audio: %1</source>
        <translation>音声：%1</translation>
    </message>
</context>
<context>
    <name>GroupCard</name>
    <message numerus="yes">
        <source>Show the %n items</source>
        <translation>
            <numerusform>全%n項目を表示</numerusform>
        </translation>
    </message>
    <message>
        <source>Hide the items</source>
        <translation>項目を非表示</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>すべて一時停止</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>すべて再開</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>すべて停止</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>失敗した項目を再試行</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Show Items</source>
        <translation>項目を表示</translation>
    </message>
    <message>
        <source>Hide Items</source>
        <translation>項目を非表示</translation>
    </message>
    <message numerus="yes">
        <source>Pause %n Item(s)</source>
        <translation>
            <numerusform>%n項目を一時停止</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Resume %n Item(s)</source>
        <translation>
            <numerusform>%n項目を再開</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop %n Item(s)</source>
        <translation>
            <numerusform>%n項目を停止</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Retry %n Failed Item(s)</source>
        <translation>
            <numerusform>失敗した%n項目を再試行</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy List Link</source>
        <translation>リストのリンクをコピー</translation>
    </message>
    <message numerus="yes">
        <source>Remove All %n Item(s)</source>
        <translation>
            <numerusform>全%n項目を削除</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JSONFile</name>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>ディスクが読み取り専用です</translation>
    </message>
    <message>
        <source>Quillora isn&apos;t allowed to write to %1</source>
        <translation>Quilloraには%1への書き込みが許可されていません</translation>
    </message>
    <message>
        <source>the folder %1 doesn&apos;t exist</source>
        <translation>フォルダー%1が存在しません</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>同じ名前のフォルダーがあります</translation>
    </message>
    <message>
        <source>the disk reported a read or write error</source>
        <translation>ディスクで読み書きのエラーが発生しました</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: %2.</source>
        <translation>%1を保存できませんでした：%2。</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: it holds a number that can&apos;t be written as JSON.</source>
        <translation>%1を保存できませんでした：JSONとして書き込めない数値が含まれています。</translation>
    </message>
</context>
<context>
    <name>JSONStore</name>
    <message>
        <source>Couldn&apos;t save %1: the unreadable file already there couldn&apos;t be set aside (%2).</source>
        <translation>%1を保存できませんでした：すでにある読み取れないファイルを退避できませんでした（%2）。</translation>
    </message>
</context>
<context>
    <name>JobNotificationController</name>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>ダウンロードが完了しました</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t finish this download. Try again from the queue.</source>
        <translation>Quilloraはこのダウンロードを完了できませんでした。キューからもう一度試してください。</translation>
    </message>
</context>
<context>
    <name>JobText</name>
    <message>
        <source>Original</source>
        <translation>元の形式</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>最高画質</translation>
    </message>
    <message>
        <source>Finishing up…</source>
        <translation>仕上げています…</translation>
    </message>
    <message>
        <source>Looking up the link…</source>
        <translation>リンクを確認しています…</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>開始しています…</translation>
    </message>
    <message numerus="yes">
        <source>List of %n items</source>
        <translation>
            <numerusform>%n項目のリスト</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>確認中</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>開始中</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>仕上げ中</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>中断</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>選択待ち</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>%L1s left</source>
        <translation>残り%L1秒</translation>
    </message>
    <message>
        <source>%L1 min left</source>
        <translation>残り%L1分</translation>
    </message>
    <message>
        <source>%L1 h %L2 min left</source>
        <translation>残り%L1時間%L2分</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/秒</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n項目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n running</source>
        <translation>
            <numerusform>実行中%n件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>完了%n件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>失敗%n件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LinkIntake</name>
    <message>
        <source>This is not a web link.</source>
        <translation>Webリンクではありません。</translation>
    </message>
    <message>
        <source>Only web links (http or https) can be downloaded.</source>
        <translation>ダウンロードできるのはWebリンク（httpまたはhttps）だけです。</translation>
    </message>
    <message>
        <source>This link does not name a website.</source>
        <translation>このリンクにはWebサイトが指定されていません。</translation>
    </message>
</context>
<context>
    <name>MediaFileName</name>
    <message>
        <source>Couldn&apos;t move the finished download into %1: %2.</source>
        <translation>完了したダウンロードを%1に移動できませんでした：%2。</translation>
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
        <translation>選択</translation>
    </message>
    <message>
        <source>Choose where downloads are saved.</source>
        <translation>ダウンロードの保存先を選んでください。</translation>
    </message>
    <message>
        <source>Choose the executable to use.</source>
        <translation>使用する実行ファイルを選んでください。</translation>
    </message>
    <message>
        <source>Open the download folder</source>
        <translation>ダウンロードフォルダーを開く</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>ダウンロードフォルダーを選択</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>履歴を消去…</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>既定の形式</translation>
    </message>
    <message>
        <source>Video downloads are merged into MP4. Audio keeps its original format unless you choose one.</source>
        <translation>動画はMP4に結合されます。音声は、形式を選ばない限り元の形式のままです。</translation>
    </message>
    <message>
        <source>Simultaneous downloads</source>
        <translation>同時ダウンロード数</translation>
    </message>
    <message>
        <source>Organize into a folder per site</source>
        <translation>サイトごとのフォルダーに分ける</translation>
    </message>
    <message>
        <source>Sites that need you to sign in</source>
        <translation>ログインが必要なサイト</translation>
    </message>
    <message>
        <source>Use cookies from</source>
        <translation>Cookieの読み込み元</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Suggest links from the clipboard</source>
        <translation>クリップボードのリンクを提案する</translation>
    </message>
    <message>
        <source>Only while the app is open. Quillora never downloads from the clipboard on its own.</source>
        <translation>アプリを開いている間だけです。Quilloraがクリップボードから勝手にダウンロードすることはありません。</translation>
    </message>
    <message>
        <source>Keep the computer awake while downloading</source>
        <translation>ダウンロード中はコンピューターをスリープさせない</translation>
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
        <translation>ストリームを結合・変換します。「自動」では、Quilloraは内蔵のコピーを使います。</translation>
    </message>
    <message>
        <source>Choose FFmpeg</source>
        <translation>FFmpegを選択</translation>
    </message>
    <message>
        <source>ffprobe</source>
        <translation>ffprobe</translation>
    </message>
    <message>
        <source>Choose ffprobe</source>
        <translation>ffprobeを選択</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Download history</source>
        <translation>ダウンロード履歴</translation>
    </message>
    <message>
        <source>Clearing history doesn&apos;t delete any downloaded files.</source>
        <translation>履歴を消去しても、ダウンロードしたファイルは削除されません。</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Clear download history?</source>
        <translation>ダウンロード履歴を消去しますか？</translation>
    </message>
    <message>
        <source>This removes the list of finished downloads. Your downloaded files are not deleted.</source>
        <translation>完了したダウンロードの一覧が消去されます。ダウンロードしたファイルは削除されません。</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>履歴を消去</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message numerus="yes">
        <source>%n at a time</source>
        <translation>
            <numerusform>同時に%n件</numerusform>
        </translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>On System, Quillora is light or dark as your desktop prefers.</source>
        <translation>「システム」では、デスクトップの設定に合わせてQuilloraがライトまたはダークになります。</translation>
    </message>
    <message>
        <source>Choose a cookies file in the Netscape format (cookies.txt) that you exported.</source>
        <translation>書き出したNetscape形式（cookies.txt）のCookieファイルを選んでください。</translation>
    </message>
    <message>
        <source>Cookies files (*.txt)</source>
        <translation>Cookieファイル (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Some sites only serve video to a signed-in visitor. Each time it downloads, yt-dlp reads cookies from the browser you choose, or from a cookies file you exported from it (cookies.txt); Quillora never stores them. Chrome-based browsers may ask you to unlock your keyring (GNOME Keyring or KWallet).</source>
        <translation>一部のサイトは、ログインしている人にしか動画を配信しません。yt-dlpはダウンロードのたびに、選んだブラウザー、またはそこから書き出したCookieファイル（cookies.txt）からCookieを読み込みます。QuilloraがCookieを保存することはありません。Chrome系のブラウザーでは、キーリング（GNOME KeyringまたはKWallet）のロック解除を求められることがあります。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>%1 · last used profile</source>
        <comment>a browser, when yt-dlp picks the profile</comment>
        <translation>%1・最後に使ったプロファイル</translation>
    </message>
    <message>
        <source>A cookies file…</source>
        <translation>Cookieファイル…</translation>
    </message>
    <message>
        <source>Quillora can&apos;t use this file for cookies.</source>
        <translation>QuilloraはこのファイルをCookieに使えません。</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>今すぐ確認</translation>
    </message>
    <message>
        <source>Check for a newer yt-dlp now</source>
        <translation>新しいyt-dlpがあるか今すぐ確認</translation>
    </message>
    <message>
        <source>Use the Previous Version</source>
        <translation>以前のバージョンを使用</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>ダウンローダー</translation>
    </message>
    <message>
        <source>Fetches the media.</source>
        <translation>メディアを取得します。</translation>
    </message>
    <message>
        <source>Release channel</source>
        <translation>リリースチャンネル</translation>
    </message>
    <message>
        <source>Nightly builds get fixes for sites the day they are made; yt-dlp recommends them to regular users. For Quillora&apos;s own yt-dlp only.</source>
        <translation>Nightlyビルドには、サイトへの対応の修正がその日のうちに入ります。yt-dlpは普段から使う人にNightlyを勧めています。Quillora独自のyt-dlpのみが対象です。</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>まだ確認していません。</translation>
    </message>
    <message>
        <source>JavaScript runtime</source>
        <translation>JavaScriptランタイム</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>検索中…</translation>
    </message>
    <message>
        <source>Quillora&apos;s Own (Kept Current)</source>
        <translation>Quillora独自のもの（常に最新）</translation>
    </message>
    <message>
        <source>The One on This System</source>
        <translation>このシステムのもの</translation>
    </message>
    <message>
        <source>Choose a File…</source>
        <translation>ファイルを選択…</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>安定版</translation>
    </message>
    <message>
        <source>Nightly</source>
        <translation>Nightly</translation>
    </message>
    <message>
        <source>No yt-dlp was found. Choose Quillora&apos;s own to have it fetched, or install yt-dlp.</source>
        <translation>yt-dlpが見つかりませんでした。「Quillora独自のもの」を選んで取得するか、yt-dlpをインストールしてください。</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>バージョン不明</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) old</source>
        <translation>
            <numerusform>%n年前のリリース</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s) old</source>
        <translation>
            <numerusform>%nか月前のリリース</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) old</source>
        <translation>
            <numerusform>%n日前のリリース</numerusform>
        </translation>
    </message>
    <message>
        <source>Quillora&apos;s own copy</source>
        <translation>Quillora独自のもの</translation>
    </message>
    <message>
        <source>installed on this system (%1)</source>
        <translation>このシステムにインストール済み（%1）</translation>
    </message>
    <message>
        <source>your file (%1)</source>
        <translation>選んだファイル（%1）</translation>
    </message>
    <message>
        <source>Quillora is fetching its own copy; until it is ready, this one is used.</source>
        <translation>Quilloraが独自のyt-dlpを取得しています。準備ができるまでは、こちらを使います。</translation>
    </message>
    <message>
        <source>Quillora&apos;s own copy isn&apos;t there yet, so this one is used. Press Check Now to fetch it.</source>
        <translation>Quillora独自のyt-dlpがまだないため、こちらを使っています。取得するには「今すぐ確認」を押してください。</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>Last checked %1: %2</source>
        <translation>前回の確認（%1）：%2</translation>
    </message>
    <message>
        <source>None found. Some sites need one: Quillora fetches deno for its own yt-dlp; with another yt-dlp, install deno.</source>
        <translation>見つかりませんでした。一部のサイトでは必要です。QuilloraはQuillora独自のyt-dlp用にdenoを取得します。ほかのyt-dlpを使う場合は、denoをインストールしてください。</translation>
    </message>
    <message>
        <source>%1, Quillora&apos;s own</source>
        <translation>%1（Quillora独自のもの）</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Go back to yt-dlp %1.</source>
        <translation>yt-dlp %1に戻します。</translation>
    </message>
    <message>
        <source>Now: FFmpeg %1.</source>
        <translation>現在：FFmpeg %1。</translation>
    </message>
    <message>
        <source>FFmpeg was not found.</source>
        <translation>FFmpegが見つかりませんでした。</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>%1&apos;s cookies can&apos;t be read on Linux, so Quillora downloads without cookies. If a site needs you signed in, pick another browser under Settings › Use cookies from.</source>
        <translation>%1 のCookieはLinuxでは読み込めないため、QuilloraはCookieなしでダウンロードします。サインインが必要なサイトがある場合は、「設定」›「Cookieの読み込み元」でほかのブラウザを選んでください。</translation>
    </message>
    <message>
        <source>Quillora doesn&apos;t know the browser your settings name for cookies, so it downloads without cookies. If a site needs you signed in, pick a browser under Settings › Use cookies from.</source>
        <translation>設定でCookieの読み込み元に指定されたブラウザをQuilloraは認識できないため、Cookieなしでダウンロードします。サインインが必要なサイトがある場合は、「設定」›「Cookieの読み込み元」でブラウザを選んでください。</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Quillora did not understand the request.</source>
        <translation>Quilloraは要求を理解できませんでした。</translation>
    </message>
</context>
<context>
    <name>YtDlpUpdater</name>
    <message>
        <source>Couldn&apos;t save the download from %1 (%2).</source>
        <translation>%1からのダウンロードを保存できませんでした（%2）。</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1 (%2).</source>
        <translation>%1に接続できませんでした（%2）。</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1 (%2).</source>
        <translation>%1に書き込めませんでした（%2）。</translation>
    </message>
    <message>
        <source>Couldn&apos;t make %1 executable (%2).</source>
        <translation>%1を実行可能にできませんでした（%2）。</translation>
    </message>
    <message>
        <source>Unexpected response from GitHub (%1).</source>
        <translation>GitHubから予期しない応答がありました（%1）。</translation>
    </message>
    <message>
        <source>The downloaded yt-dlp didn&apos;t run correctly (%1).</source>
        <translation>ダウンロードしたyt-dlpが正しく動作しませんでした（%1）。</translation>
    </message>
    <message>
        <source>The downloaded yt-dlp didn&apos;t match its published checksum.</source>
        <translation>ダウンロードしたyt-dlpが、公開されているチェックサムと一致しませんでした。</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the folder %1.</source>
        <translation>フォルダー%1を作成できませんでした。</translation>
    </message>
    <message>
        <source>Couldn&apos;t set the time of %1 (%2).</source>
        <translation>%1の時刻を設定できませんでした（%2）。</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the installed yt-dlp version.</source>
        <translation>インストールされているyt-dlpのバージョンを読み取れませんでした。</translation>
    </message>
    <message>
        <source>The release description from GitHub isn&apos;t valid JSON (%1).</source>
        <translation>GitHubのリリース情報が有効なJSONではありません（%1）。</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a temporary file for the download (%1).</source>
        <translation>ダウンロード用の一時ファイルを作成できませんでした（%1）。</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the download (%1).</source>
        <translation>ダウンロードしたデータを読み取れませんでした（%1）。</translation>
    </message>
    <message>
        <source>Couldn&apos;t put the new yt-dlp in place at %1 (%2).</source>
        <translation>新しいyt-dlpを%1に配置できませんでした（%2）。</translation>
    </message>
    <message>
        <source>The downloaded yt-dlp didn&apos;t answer when asked for its version, so it wasn&apos;t installed.</source>
        <translation>ダウンロードしたyt-dlpがバージョンの問い合わせに応答しなかったため、インストールしませんでした。</translation>
    </message>
    <message>
        <source>The installed yt-dlp didn&apos;t answer when asked for its version.</source>
        <translation>インストール済みのyt-dlpがバージョンの問い合わせに応答しませんでした。</translation>
    </message>
    <message>
        <source>Quillora fetches its tools only over https and refused %1.</source>
        <translation>Quilloraはツールをhttpsでのみ取得するため、%1を拒否しました。</translation>
    </message>
    <message>
        <source>The checksums of this yt-dlp release aren&apos;t signed with yt-dlp&apos;s release key (%1), so it wasn&apos;t installed.</source>
        <translation>このyt-dlpリリースのチェックサムはyt-dlpのリリース鍵で署名されていないため（%1）、インストールしませんでした。</translation>
    </message>
    <message>
        <source>There is no previous yt-dlp to go back to.</source>
        <translation>戻せる以前のyt-dlpがありません。</translation>
    </message>
    <message>
        <source>Couldn&apos;t put the previous yt-dlp back (%1).</source>
        <translation>以前のyt-dlpに戻せませんでした（%1）。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Quillora is already running but did not answer. Close it, or end it if it hangs, and try again.
</source>
        <translation>Quilloraはすでに起動していますが、応答がありません。Quilloraを閉じるか、応答しない場合は強制終了してから、もう一度試してください。
</translation>
    </message>
    <message numerus="yes">
        <source>Added %n link(s) to Quillora.</source>
        <translation>
            <numerusform>Quilloraに%n件のリンクを追加しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n link(s) already in the queue or not usable.</source>
        <translation>
            <numerusform>すでにキューにあるか使用できない%n件のリンクをスキップしました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillora</name>
    <message>
        <source>Unexpected response from deno&apos;s release service (%1).</source>
        <translation>denoのリリースサービスから予期しない応答がありました（%1）。</translation>
    </message>
</context>
<context>
    <name>quillora::AboutDialog</name>
    <message>
        <source>About Quillora</source>
        <translation>Quilloraについて</translation>
    </message>
    <message>
        <source>Paste. Download. Keep.</source>
        <translation>貼り付けて、ダウンロードして、手元に残す。</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Quillora developers.
Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later), with no warranty.</source>
        <translation>Copyright © 2026 Quillora開発者
GNU一般公衆利用許諾書バージョン3以降（GPL-3.0-or-later）のもとで提供されるフリーソフトウェアです。無保証です。</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>バージョン %1（ビルド %2）</translation>
    </message>
</context>
<context>
    <name>quillora::AppDelegate</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Quit Quillora</source>
        <translation>Quilloraを終了</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべてを選択</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>ウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Quillora Help</source>
        <translation>Quilloraヘルプ</translation>
    </message>
    <message>
        <source>About Quillora</source>
        <translation>Quilloraについて</translation>
    </message>
    <message>
        <source>Paste. Download. Keep.</source>
        <translation>貼り付けて、ダウンロードして、手元に残す。</translation>
    </message>
    <message>
        <source>Everything works from the keyboard:</source>
        <translation>すべてキーボードで操作できます：</translation>
    </message>
    <message>
        <source>%1 pastes links into the link field and %2 adds them to the queue.</source>
        <translation>%1 でリンク欄にリンクを貼り付け、%2 でキューに追加します。</translation>
    </message>
    <message>
        <source>%1 and %2 move through the link field, the format, Download, Settings, the Queue and History tabs and the list; %3 presses what has the ring.</source>
        <translation>%1 と %2 で、リンク欄、形式、「ダウンロード」、設定、「キュー」と「履歴」のタブ、リストの間を移動し、%3 で枠の付いた項目を押します。</translation>
    </message>
    <message>
        <source>In the list, %1 and %2 go from row to row, %3 reaches the row&apos;s buttons, and %4 or %5 opens its menu with every action of the row.</source>
        <translation>リストでは、%1 と %2 で行を移動し、%3 で行のボタンに移り、%4 または %5 でその行のすべての操作があるメニューを開きます。</translation>
    </message>
    <message>
        <source>%1 opens Settings, %2 closes Settings, this help and About, %3 shows this help, %4 minimizes the window and %5 quits.</source>
        <translation>%1 で設定を開き、%2 で設定、このヘルプ、「Quilloraについて」を閉じます。%3 でこのヘルプを表示し、%4 でウインドウを最小化し、%5 で終了します。</translation>
    </message>
    <message>
        <source>%1 opens the menus. The Edit menu works on the field you were in: %2 undo, %3 redo, %4 cut, %5 copy, %6 paste, %7 select all.</source>
        <translation>%1 でメニューを開きます。「編集」メニューは直前にいた欄に働きます：%2 取り消す、%3 やり直す、%4 切り取り、%5 コピー、%6 貼り付け、%7 すべて選択。</translation>
    </message>
    <message>
        <source>Paste one or more links into the link field and press Download. Open Settings to choose the save location, format, tools, and appearance.</source>
        <translation>リンク欄に1つ以上のリンクを貼り付けて、「ダウンロード」を押してください。保存先、形式、ツール、外観は「設定」で選べます。</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message numerus="yes">
        <source>%n download(s) is/are running. Quit and resume them next time?</source>
        <translation>
            <numerusform>%n件のダウンロードを実行中です。終了して次回再開しますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>完了したものを消去</translation>
    </message>
</context>
<context>
    <name>quillora::AppModel</name>
    <message>
        <source>No valid URLs found in the input.</source>
        <translation>入力に有効なリンクが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Couldn&apos;t save settings.</source>
        <translation>設定を保存できませんでした。</translation>
    </message>
    <message>
        <source>Couldn&apos;t clear history.</source>
        <translation>履歴を消去できませんでした。</translation>
    </message>
    <message>
        <source>History cleared.</source>
        <translation>履歴を消去しました。</translation>
    </message>
    <message numerus="yes">
        <source>Adding %n item(s).</source>
        <translation>
            <numerusform>%n項目を追加しています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n unsupported or invalid link(s).</source>
        <translation>
            <numerusform>未対応または無効な%n件のリンクをスキップしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no finished downloads in the queue.</source>
        <translation>キューに完了したダウンロードはありません。</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %n finished download(s) from the queue; the history keeps them.</source>
        <translation>
            <numerusform>完了したダウンロード %n 件をキューから消去しました。履歴には残っています。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillora::BrandLogo</name>
    <message>
        <source>Quillora logo</source>
        <translation>Quilloraのロゴ</translation>
    </message>
</context>
<context>
    <name>quillora::ClipboardSuggestions</name>
    <message>
        <source>Links from the clipboard: press Download to add them.</source>
        <translation>クリップボードのリンク：「ダウンロード」を押すと追加されます。</translation>
    </message>
</context>
<context>
    <name>quillora::DenoUpdater</name>
    <message>
        <source>The deno download isn&apos;t a zip archive (%1).</source>
        <translation>ダウンロードしたdenoがzipアーカイブではありません（%1）。</translation>
    </message>
    <message>
        <source>The deno download is damaged (%1).</source>
        <translation>ダウンロードしたdenoが破損しています（%1）。</translation>
    </message>
    <message>
        <source>The deno download unpacks to more than expected, so it wasn&apos;t installed.</source>
        <translation>ダウンロードしたdenoは展開すると想定より大きくなるため、インストールしませんでした。</translation>
    </message>
    <message>
        <source>The deno download doesn&apos;t hold the deno program.</source>
        <translation>ダウンロードしたデータにdenoプログラムが含まれていません。</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the folder %1.</source>
        <translation>フォルダー%1を作成できませんでした。</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1 (%2).</source>
        <translation>%1に書き込めませんでした（%2）。</translation>
    </message>
    <message>
        <source>The downloaded deno didn&apos;t match its published checksum.</source>
        <translation>ダウンロードしたdenoが、公開されているチェックサムと一致しませんでした。</translation>
    </message>
    <message>
        <source>Couldn&apos;t make %1 executable (%2).</source>
        <translation>%1を実行可能にできませんでした（%2）。</translation>
    </message>
    <message>
        <source>The downloaded deno didn&apos;t run correctly (reported %1, expected %2).</source>
        <translation>ダウンロードしたdenoが正しく動作しませんでした（報告されたバージョン：%1、想定：%2）。</translation>
    </message>
    <message>
        <source>Couldn&apos;t put the new deno in place at %1 (%2).</source>
        <translation>新しいdenoを%1に配置できませんでした（%2）。</translation>
    </message>
</context>
<context>
    <name>quillora::HistoryPane</name>
    <message>
        <source>No downloads yet</source>
        <translation>まだダウンロードはありません</translation>
    </message>
    <message>
        <source>Finished downloads appear here. History stays on this computer and can be cleared in Settings.</source>
        <translation>完了したダウンロードがここに表示されます。履歴はこのコンピューターにだけ保存され、「設定」で消去できます。</translation>
    </message>
    <message>
        <source>Finished downloads</source>
        <translation>完了したダウンロード</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message numerus="yes">
        <source>Show %n File(s) in Folder</source>
        <translation>
            <numerusform>%n個のファイルをフォルダーに表示</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Link(s)</source>
        <translation>
            <numerusform>%n件のリンクをコピー</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillora::HistoryRowOverlay</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>フォルダーに表示</translation>
    </message>
</context>
<context>
    <name>quillora::JobCardDelegate</name>
    <message numerus="yes">
        <source>Download all %n items</source>
        <translation>
            <numerusform>全%n項目をダウンロード</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download the first %n</source>
        <translation>
            <numerusform>最初の%n項目をダウンロード</numerusform>
        </translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>録画を停止</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>一覧から削除</translation>
    </message>
    <message numerus="yes">
        <source>Download All %n Items</source>
        <translation>
            <numerusform>全%n項目をダウンロード</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download the First %n</source>
        <translation>
            <numerusform>最初の%n項目をダウンロード</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose How Many…</source>
        <translation>項目数を選択…</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>録画を停止</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Copy Error Details</source>
        <translation>エラーの詳細をコピー</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>一覧から削除</translation>
    </message>
</context>
<context>
    <name>quillora::MainContent</name>
    <message>
        <source>Queue</source>
        <translation>キュー</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Quillora</source>
        <translation>Quillora</translation>
    </message>
    <message>
        <source>Paste. Download. Keep.</source>
        <translation>貼り付けて、ダウンロードして、手元に残す。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Paste a video or stream link…</source>
        <translation>動画や配信のリンクを貼り付け…</translation>
    </message>
    <message>
        <source>Paste one or more links, separated by spaces or commas</source>
        <translation>1つ以上のリンクを、スペースかカンマで区切って貼り付けます</translation>
    </message>
    <message>
        <source>Link to download</source>
        <translation>ダウンロードするリンク</translation>
    </message>
    <message>
        <source>Download format</source>
        <translation>ダウンロード形式</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Add to the queue (Return)</source>
        <translation>キューに追加（Enter）</translation>
    </message>
    <message>
        <source>Paste a link to download.</source>
        <translation>ダウンロードするリンクを貼り付けてください。</translation>
    </message>
    <message>
        <source>The clipboard holds no link to download.</source>
        <translation>クリップボードにダウンロードできるリンクがありません。</translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>フォルダー「%1」は存在しません。</translation>
    </message>
    <message numerus="yes">
        <source>%n active download(s)</source>
        <translation>
            <numerusform>%n件をダウンロード中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more part(s) of the text could not be used either.</source>
        <translation>
            <numerusform>テキストのほかの%n箇所も使用できませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>The pasted text is too long for the link field and holds no link to download.</source>
        <translation>貼り付けたテキストはリンク欄には長すぎ、ダウンロードできるリンクも含まれていません。</translation>
    </message>
    <message>
        <source>The pasted list is too long for the link field, so its links went straight to the queue.</source>
        <translation>貼り付けたリストはリンク欄には長すぎるため、リンクを直接キューに追加しました。</translation>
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
        <translation>一覧</translation>
    </message>
</context>
<context>
    <name>quillora::QueuePane</name>
    <message>
        <source>Ready when you are</source>
        <translation>いつでも始められます</translation>
    </message>
    <message>
        <source>Paste a link from YouTube, Vimeo, a live stream, or almost any video site, then press Download.</source>
        <translation>YouTube、Vimeo、ライブ配信など、ほとんどの動画サイトのリンクを貼り付けて、「ダウンロード」を押してください。</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード一覧</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Download Part of the List</source>
        <translation>リストの一部をダウンロード</translation>
    </message>
    <message>
        <source>How many items of “%1” should be downloaded, starting with the first?</source>
        <translation>「%1」の項目を、最初からいくつダウンロードしますか？</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>完了したものを消去</translation>
    </message>
    <message numerus="yes">
        <source>Pause %n Job(s)</source>
        <translation>
            <numerusform>%n件のダウンロードを一時停止</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Resume %n Job(s)</source>
        <translation>
            <numerusform>%n件のダウンロードを再開</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop %n Job(s)</source>
        <translation>
            <numerusform>%n件のダウンロードを停止</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Retry %n Job(s)</source>
        <translation>
            <numerusform>%n件のダウンロードを再試行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Link(s)</source>
        <translation>
            <numerusform>%n件のリンクをコピー</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Show %n File(s) in Folder</source>
        <translation>
            <numerusform>%n個のファイルをフォルダーに表示</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n Job(s)</source>
        <translation>
            <numerusform>%n件のダウンロードを削除</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Jobs</source>
        <translation>ダウンロードを削除</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n job(s) from the queue?</source>
        <translation>
            <numerusform>%n件のダウンロードをキューから削除しますか？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them are downloading. They will be stopped, and what they have downloaded so far will be deleted.</source>
        <translation>
            <numerusform>そのうち%n件はダウンロード中です。ダウンロードは停止され、これまでにダウンロードした分は削除されます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>quillora::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
</TS>
