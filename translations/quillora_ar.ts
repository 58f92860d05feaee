<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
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
        <translation>شغّل «quillora --help» لعرض الخيارات.</translation>
    </message>
    <message>
        <source>Usage: quillora [options] [links…]</source>
        <translation>الاستخدام: quillora [خيارات] [روابط…]</translation>
    </message>
    <message>
        <source>Downloads video and audio from web links with yt-dlp.
Links given here are added to the queue of the Quillora window; when Quillora is already running, they are handed to it.</source>
        <translation>ينزّل الفيديو والصوت من روابط الويب باستخدام yt-dlp.
تُضاف الروابط المعطاة هنا إلى قائمة الانتظار في نافذة Quillora، وإن كان Quillora يعمل بالفعل فإنها تُسلَّم إليه.</translation>
    </message>
    <message>
        <source>Show these options and exit.</source>
        <translation>يعرض هذه الخيارات ثم يخرج.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>يعرض الإصدار ثم يخرج.</translation>
    </message>
    <message>
        <source>Download the links as NAME: %1. Without it, the format last chosen in the window.</source>
        <translation>ينزّل الروابط بالصيغة المحددة، وهي واحدة من: %1. دون هذا الخيار تُستخدم آخر صيغة اختيرت في النافذة.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>الصيغة</translation>
    </message>
    <message>
        <source>Save the links&apos; files in DIR instead of the download folder.</source>
        <translation>يحفظ ملفات الروابط في المجلد المحدد بدلًا من مجلد التنزيلات.</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>المجلد</translation>
    </message>
    <message>
        <source>Add the links on the clipboard.</source>
        <translation>يضيف الروابط الموجودة في الحافظة.</translation>
    </message>
    <message>
        <source>Web links (http or https) to download.</source>
        <translation>روابط الويب (http أو https) المراد تنزيلها.</translation>
    </message>
    <message>
        <source>[links…]</source>
        <translation>[روابط…]</translation>
    </message>
    <message>
        <source>--format and --folder apply to links; name at least one link.</source>
        <translation>الخياران --format و --folder يخصّان الروابط؛ حدّد رابطًا واحدًا على الأقل.</translation>
    </message>
    <message>
        <source>“%1” is not a format. Choose one of: %2.</source>
        <translation>«%1» ليست صيغة. اختر واحدة من: %2.</translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>المجلد «%1» غير موجود.</translation>
    </message>
    <message>
        <source>“%1” is not a folder.</source>
        <translation>«%1» ليس مجلدًا.</translation>
    </message>
    <message>
        <source>The folder “%1” cannot be written to.</source>
        <translation>لا يمكن الكتابة في المجلد «%1».</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>None of the links can be downloaded; nothing was added.</source>
        <translation>لا يمكن تنزيل أيٍّ من الروابط؛ لم يُضَف شيء.</translation>
    </message>
</context>
<context>
    <name>CookiesFile</name>
    <message>
        <source>Quillora can&apos;t open “%1”. Choose a cookies file you can read.</source>
        <translation>لا يستطيع Quillora فتح «%1». اختر ملفًا لملفات تعريف الارتباط يمكنك قراءته.</translation>
    </message>
    <message>
        <source>“%1” holds no cookies. Sign in to the site in your browser, export its cookies again and choose the new file.</source>
        <translation>لا يحتوي «%1» على أي ملفات تعريف ارتباط. سجّل الدخول إلى الموقع في متصفحك، ثم صدِّر ملفات تعريف الارتباط الخاصة به مرة أخرى واختر الملف الجديد.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a cookies file. Export your cookies in the Netscape format (cookies.txt) with a browser extension and choose that file.</source>
        <translation>«%1» ليس ملفًا لملفات تعريف الارتباط. صدِّر ملفات تعريف الارتباط بتنسيق Netscape ‏(cookies.txt) باستخدام إضافة للمتصفح، ثم اختر ذلك الملف.</translation>
    </message>
    <message>
        <source>“%1” holds cookies in JSON, which yt-dlp can&apos;t read. Export them again in the Netscape format (cookies.txt).</source>
        <translation>يحتوي «%1» على ملفات تعريف ارتباط بتنسيق JSON، ولا يستطيع yt-dlp قراءته. صدِّرها مرة أخرى بتنسيق Netscape ‏(cookies.txt).</translation>
    </message>
    <message>
        <source>“%1” doesn&apos;t start with the line “# Netscape HTTP Cookie File”, which yt-dlp needs. Export your cookies again, or add that line at the top of the file.</source>
        <translation>لا يبدأ «%1» بالسطر «# Netscape HTTP Cookie File» الذي يحتاجه yt-dlp. صدِّر ملفات تعريف الارتباط مرة أخرى، أو أضف ذلك السطر في أول الملف.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>Unknown title</source>
        <translation>عنوان غير معروف</translation>
    </message>
</context>
<context>
    <name>DownloadProgress</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
</context>
<context>
    <name>DownloadQueue</name>
    <message>
        <source>Couldn&apos;t read %1&apos;s cookies, so Quillora tried without them.</source>
        <translation>تعذّرت قراءة ملفات تعريف الارتباط من %1، لذا حاول Quillora دونها.</translation>
    </message>
    <message>
        <source>The chosen format wasn&apos;t offered, so Quillora downloaded the best available one.</source>
        <translation>لم تكن الصيغة المختارة متاحة، لذا نزّل Quillora أفضل صيغة متاحة.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the cookies file “%1”, so Quillora tried without it.</source>
        <translation>تعذّرت قراءة ملف ملفات تعريف الارتباط «%1»، لذا حاول Quillora دونه.</translation>
    </message>
</context>
<context>
    <name>DownloaderNotice</name>
    <message>
        <source>yt-dlp notice</source>
        <translation>تنبيه yt-dlp</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>افتح الإعدادات</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t fetch its own yt-dlp, and this computer has none, so nothing can be downloaded yet. %1</source>
        <translation>تعذّر على Quillora جلب نسخته الخاصة من yt-dlp، ولا توجد نسخة منه على هذا الحاسوب، لذا لا يمكن تنزيل أي شيء بعد. %1</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t fetch its own yt-dlp, so downloads use the one on this system (%1) until it can. %2</source>
        <translation>تعذّر على Quillora جلب نسخته الخاصة من yt-dlp، لذا تستخدم التنزيلات النسخة الموجودة على هذا النظام (%1) إلى أن يتمكن من ذلك. %2</translation>
    </message>
    <message>
        <source>Quillora is fetching its own yt-dlp. Until it is ready, downloads use the one on this system (%1).</source>
        <translation>يجلب Quillora نسخته الخاصة من yt-dlp. وإلى أن تجهز، تستخدم التنزيلات النسخة الموجودة على هذا النظام (%1).</translation>
    </message>
    <message>
        <source>Quillora&apos;s own yt-dlp (%1) couldn&apos;t be kept current and may no longer work with today&apos;s sites. %2</source>
        <translation>تعذّر إبقاء نسخة Quillora الخاصة من yt-dlp ‏(%1) محدّثة، وقد لا تعمل بعد الآن مع مواقع اليوم. %2</translation>
    </message>
    <message>
        <source>The yt-dlp in use (%1) is more than 90 days old and may no longer work with today&apos;s sites. Choose Quillora&apos;s own, kept current, in Settings › Downloader.</source>
        <translation>مضى على نسخة yt-dlp المستخدمة (%1) أكثر من 90 يومًا، وقد لا تعمل بعد الآن مع مواقع اليوم. اختر «نسخة Quillora الخاصة (تُحدَّث دائمًا)» في «الإعدادات › أداة التنزيل».</translation>
    </message>
</context>
<context>
    <name>DownloaderStatus</name>
    <message>
        <source>Up to date.</source>
        <translation>الإصدار محدّث.</translation>
    </message>
    <message>
        <source>Updated from %1 to %2.</source>
        <translation>حُدِّث من %1 إلى %2.</translation>
    </message>
    <message>
        <source>Installed %1.</source>
        <translation>ثُبِّت %1.</translation>
    </message>
</context>
<context>
    <name>FailureAdvisor</name>
    <message>
        <source>The download failed.</source>
        <translation>فشل التنزيل.</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t read %1&apos;s cookies. Check that %1 is installed and has been opened at least once, unlock your keyring if your desktop asks, or pick another browser in Settings.</source>
        <translation>تعذّر على Quillora قراءة ملفات تعريف الارتباط من %1. تأكّد من أن %1 مثبّت وأنه فُتح مرة واحدة على الأقل، وافتح قفل حلقة المفاتيح إن طلب سطح المكتب ذلك، أو اختر متصفحًا آخر في الإعدادات.</translation>
    </message>
    <message>
        <source>FFmpeg is needed to finish this download. Install it with your package manager (for example: sudo apt install ffmpeg) or set its location in Settings.</source>
        <translation>يلزم FFmpeg لإكمال هذا التنزيل. ثبّته باستخدام مدير الحزم (مثلًا: sudo apt install ffmpeg) أو حدّد موقعه في الإعدادات.</translation>
    </message>
    <message>
        <source>This video is protected by DRM, so it can&apos;t be downloaded.</source>
        <translation>هذا الفيديو محمي بتقنية DRM، لذا لا يمكن تنزيله.</translation>
    </message>
    <message>
        <source>This video is only for the channel&apos;s paying members. If you are one, sign in to the site in %1, then press Retry.</source>
        <translation>هذا الفيديو مخصّص لأعضاء القناة المشتركين باشتراك مدفوع فقط. إن كنت منهم، فسجّل الدخول إلى الموقع في %1، ثم اضغط «أعد المحاولة».</translation>
    </message>
    <message>
        <source>This video is only for the channel&apos;s paying members. If you are one, sign in to the site in your browser, choose that browser under Settings › Use cookies from, then press Retry.</source>
        <translation>هذا الفيديو مخصّص لأعضاء القناة المشتركين باشتراك مدفوع فقط. إن كنت منهم، فسجّل الدخول إلى الموقع في متصفحك، واختر ذلك المتصفح من «الإعدادات › استخدم ملفات تعريف الارتباط من»، ثم اضغط «أعد المحاولة».</translation>
    </message>
    <message>
        <source>This live stream hasn&apos;t started yet. Press Retry once it&apos;s live.</source>
        <translation>لم يبدأ هذا البث المباشر بعد. اضغط «أعد المحاولة» حين يبدأ.</translation>
    </message>
    <message>
        <source>This list has no videos to download.</source>
        <translation>لا تحتوي هذه القائمة على مقاطع فيديو لتنزيلها.</translation>
    </message>
    <message>
        <source>This site only shows the video to a signed-in visitor. Sign in to the site in %1, then press Retry.</source>
        <translation>لا يعرض هذا الموقع الفيديو إلا للزوار المسجّلين دخولهم. سجّل الدخول إلى الموقع في %1، ثم اضغط «أعد المحاولة».</translation>
    </message>
    <message>
        <source>This site only shows the video to a signed-in visitor. Sign in to it in your browser, choose that browser under Settings › Use cookies from, then press Retry.</source>
        <translation>لا يعرض هذا الموقع الفيديو إلا للزوار المسجّلين دخولهم. سجّل الدخول إليه في متصفحك، واختر ذلك المتصفح من «الإعدادات › استخدم ملفات تعريف الارتباط من»، ثم اضغط «أعد المحاولة».</translation>
    </message>
    <message>
        <source>This video isn&apos;t available in your region.</source>
        <translation>هذا الفيديو غير متاح في منطقتك.</translation>
    </message>
    <message>
        <source>The stream isn&apos;t live right now. Press Retry once it has started.</source>
        <translation>هذا البث ليس مباشرًا الآن. اضغط «أعد المحاولة» حين يبدأ.</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t find a video at this link. Try the link of the video&apos;s own page.</source>
        <translation>لم يعثر Quillora على فيديو في هذا الرابط. جرّب رابط صفحة الفيديو نفسها.</translation>
    </message>
    <message>
        <source>The video couldn&apos;t be found. It may have been removed or made private, or the link may be incomplete.</source>
        <translation>تعذّر العثور على الفيديو. ربما حُذف أو جُعل خاصًّا، أو ربما يكون الرابط ناقصًا.</translation>
    </message>
    <message>
        <source>The site refused the download (HTTP 403). Some sites only allow playback inside their own pages.</source>
        <translation>رفض الموقع التنزيل (HTTP 403). بعض المواقع لا تسمح بالتشغيل إلا داخل صفحاتها.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the site. Check your internet connection, then press Retry.</source>
        <translation>تعذّر الوصول إلى الموقع. تحقّق من اتصالك بالإنترنت، ثم اضغط «أعد المحاولة».</translation>
    </message>
    <message>
        <source>The server at %1 refused the connection. Check that it is running, then press Retry.</source>
        <translation>رفض الخادم على %1 الاتصال. تحقّق من أنه يعمل، ثم اضغط «أعد المحاولة».</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server at %1. Check that it is running and connected to your network, then press Retry.</source>
        <translation>تعذّر الوصول إلى الخادم على %1. تحقّق من أنه يعمل ومتصل بشبكتك، ثم اضغط «أعد المحاولة».</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t read the cookies file “%1”. Export your cookies from the browser again, or choose another file in Settings.</source>
        <translation>تعذّر على Quillora قراءة ملف ملفات تعريف الارتباط «%1». صدِّر ملفات تعريف الارتباط من المتصفح مرة أخرى، أو اختر ملفًا آخر في الإعدادات.</translation>
    </message>
    <message>
        <source>This video is only for the channel&apos;s paying members. If you are one, sign in to the site in your browser, export its cookies to “%1” again, then press Retry.</source>
        <translation>هذا الفيديو مخصّص لأعضاء القناة المشتركين باشتراك مدفوع فقط. إن كنت منهم، فسجّل الدخول إلى الموقع في متصفحك، وصدِّر ملفات تعريف الارتباط الخاصة به إلى «%1» مرة أخرى، ثم اضغط «أعد المحاولة».</translation>
    </message>
    <message>
        <source>The site wants to be sure you&apos;re not a bot. Sign in to the site in %1, then press Retry.</source>
        <translation>يريد الموقع التأكد من أنك لست روبوتًا. سجّل الدخول إلى الموقع في %1، ثم اضغط «أعد المحاولة».</translation>
    </message>
    <message>
        <source>The site wants to be sure you&apos;re not a bot. Sign in to it in your browser, choose that browser under Settings › Use cookies from, then press Retry.</source>
        <translation>يريد الموقع التأكد من أنك لست روبوتًا. سجّل الدخول إليه في متصفحك، واختر ذلك المتصفح من «الإعدادات › استخدم ملفات تعريف الارتباط من»، ثم اضغط «أعد المحاولة».</translation>
    </message>
    <message>
        <source>The site is turning requests away because too many came from this computer. Wait a few minutes, then press Retry. Quillora waits a minute before its next download from this site.</source>
        <translation>يرفض الموقع الطلبات لأن عددًا كبيرًا منها جاء من هذا الحاسوب. انتظر بضع دقائق، ثم اضغط «أعد المحاولة». ينتظر Quillora دقيقة قبل تنزيله التالي من هذا الموقع.</translation>
    </message>
    <message>
        <source>The site doesn&apos;t offer this video in the chosen format, nor in any other that Quillora could download.</source>
        <translation>لا يقدّم الموقع هذا الفيديو بالصيغة المختارة، ولا بأي صيغة أخرى يستطيع Quillora تنزيلها.</translation>
    </message>
    <message>
        <source>The server sent no data for this file. Press Retry to try again; what has arrived so far is kept.</source>
        <translation>لم يرسل الخادم أي بيانات لهذا الملف. اضغط «أعد المحاولة» لتحاول مجددًا؛ ما وصل حتى الآن محفوظ.</translation>
    </message>
    <message>
        <source>The server stopped sending before the file was complete. Press Retry to download the rest.</source>
        <translation>توقف الخادم عن الإرسال قبل اكتمال الملف. اضغط «أعد المحاولة» لتنزيل الباقي.</translation>
    </message>
    <message>
        <source>The downloaded file is incomplete or damaged, most likely because the server stopped sending early. Press Retry to download it again.</source>
        <translation>الملف الذي نُزّل ناقص أو تالف، والأرجح أن الخادم توقف عن الإرسال مبكرًا. اضغط «أعد المحاولة» لتنزيله من جديد.</translation>
    </message>
    <message>
        <source>The disk is full. Free up some space on it, then press Retry.</source>
        <translation>القرص ممتلئ. حرّر بعض المساحة عليه، ثم اضغط «أعد المحاولة».</translation>
    </message>
    <message>
        <source>The disk is full. Quillora keeps downloads in %1 until they are finished, and only %2 is free there. Free up space on that disk, then press Retry.</source>
        <translation>القرص ممتلئ. يحفظ Quillora التنزيلات في %1 إلى أن تكتمل، ولم يبقَ هناك سوى %2 فارغة. حرّر مساحة على ذلك القرص، ثم اضغط «أعد المحاولة».</translation>
    </message>
    <message>
        <source>The disk of the download folder %1 is full: only %2 is free there. Free up space on it or choose another download folder in Settings, then press Retry.</source>
        <translation>قرص مجلد التنزيلات %1 ممتلئ: لم يبقَ فيه سوى %2 فارغة. حرّر مساحة عليه أو اختر مجلد تنزيلات آخر في الإعدادات، ثم اضغط «أعد المحاولة».</translation>
    </message>
    <message>
        <source>This site only shows the video to a signed-in visitor, and the cookies in “%1” didn&apos;t get you in. Sign in to the site in your browser, export its cookies to that file again, then press Retry.</source>
        <translation>لا يعرض هذا الموقع الفيديو إلا للزوار المسجّلين دخولهم، ولم تُتِح لك ملفات تعريف الارتباط في «%1» الدخول. سجّل الدخول إلى الموقع في متصفحك، وصدِّر ملفات تعريف الارتباط الخاصة به إلى ذلك الملف مرة أخرى، ثم اضغط «أعد المحاولة».</translation>
    </message>
    <message>
        <source>The site wants to be sure you&apos;re not a bot, and the cookies in “%1” didn&apos;t get you past it. Sign in to the site in your browser, export its cookies to that file again, then press Retry.</source>
        <translation>يريد الموقع التأكد من أنك لست روبوتًا، ولم تكفِ ملفات تعريف الارتباط في «%1» لتجاوز ذلك. سجّل الدخول إلى الموقع في متصفحك، وصدِّر ملفات تعريف الارتباط الخاصة به إلى ذلك الملف مرة أخرى، ثم اضغط «أعد المحاولة».</translation>
    </message>
    <message>
        <source>YouTube now needs a JavaScript runtime, and yt-dlp couldn&apos;t use one. Quillora&apos;s own copy of yt-dlp brings deno along: check that yt-dlp is set to Quillora&apos;s own in Settings › Downloader, or install deno, then press Retry.</source>
        <translation>يحتاج YouTube الآن إلى بيئة تشغيل JavaScript، ولم يتمكن yt-dlp من استخدام أيٍّ منها. نسخة yt-dlp الخاصة بـ Quillora تأتي ومعها deno: تحقّق من أن yt-dlp مضبوط على «نسخة Quillora الخاصة» في «الإعدادات › أداة التنزيل»، أو ثبّت deno، ثم اضغط «أعد المحاولة».</translation>
    </message>
</context>
<context>
    <name>FormatMenu</name>
    <message>
        <source>Original</source>
        <translation>الصيغة الأصلية</translation>
    </message>
    <message>
        <source>Best video</source>
        <translation>أفضل فيديو</translation>
    </message>
    <message>
        <source>Audio: %1</source>
        <translation>صوت: %1</translation>
    </message>
</context>
<context>
    <name>GroupCard</name>
    <message numerus="yes">
        <source>Show the %n items</source>
        <translation>
            <numerusform>اعرض العناصر (%n)</numerusform>
            <numerusform>اعرض العنصر الوحيد</numerusform>
            <numerusform>اعرض العنصرين</numerusform>
            <numerusform>اعرض العناصر الـ%n</numerusform>
            <numerusform>اعرض العناصر الـ%n</numerusform>
            <numerusform>اعرض العناصر الـ%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Hide the items</source>
        <translation>أخفِ العناصر</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>أوقف الكل مؤقتًا</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>استأنف الكل</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>أوقف الكل</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>أعد محاولة العناصر الفاشلة</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>أزل الكل</translation>
    </message>
    <message>
        <source>Show Items</source>
        <translation>اعرض العناصر</translation>
    </message>
    <message>
        <source>Hide Items</source>
        <translation>أخفِ العناصر</translation>
    </message>
    <message numerus="yes">
        <source>Pause %n Item(s)</source>
        <translation>
            <numerusform>أوقف %n عنصر مؤقتًا</numerusform>
            <numerusform>أوقف عنصرًا واحدًا مؤقتًا</numerusform>
            <numerusform>أوقف عنصرين مؤقتًا</numerusform>
            <numerusform>أوقف %n عناصر مؤقتًا</numerusform>
            <numerusform>أوقف %n عنصرًا مؤقتًا</numerusform>
            <numerusform>أوقف %n عنصر مؤقتًا</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Resume %n Item(s)</source>
        <translation>
            <numerusform>استأنف %n عنصر</numerusform>
            <numerusform>استأنف عنصرًا واحدًا</numerusform>
            <numerusform>استأنف عنصرين</numerusform>
            <numerusform>استأنف %n عناصر</numerusform>
            <numerusform>استأنف %n عنصرًا</numerusform>
            <numerusform>استأنف %n عنصر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop %n Item(s)</source>
        <translation>
            <numerusform>أوقف %n عنصر</numerusform>
            <numerusform>أوقف عنصرًا واحدًا</numerusform>
            <numerusform>أوقف عنصرين</numerusform>
            <numerusform>أوقف %n عناصر</numerusform>
            <numerusform>أوقف %n عنصرًا</numerusform>
            <numerusform>أوقف %n عنصر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Retry %n Failed Item(s)</source>
        <translation>
            <numerusform>أعد محاولة %n عنصر فاشل</numerusform>
            <numerusform>أعد محاولة عنصر واحد فاشل</numerusform>
            <numerusform>أعد محاولة عنصرين فاشلين</numerusform>
            <numerusform>أعد محاولة %n عناصر فاشلة</numerusform>
            <numerusform>أعد محاولة %n عنصرًا فاشلًا</numerusform>
            <numerusform>أعد محاولة %n عنصر فاشل</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy List Link</source>
        <translation>انسخ رابط القائمة</translation>
    </message>
    <message numerus="yes">
        <source>Remove All %n Item(s)</source>
        <translation>
            <numerusform>أزل العناصر كلها (%n)</numerusform>
            <numerusform>أزل العنصر الوحيد</numerusform>
            <numerusform>أزل العنصرين كليهما</numerusform>
            <numerusform>أزل العناصر الـ%n كلها</numerusform>
            <numerusform>أزل العناصر الـ%n كلها</numerusform>
            <numerusform>أزل العناصر الـ%n كلها</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JSONFile</name>
    <message>
        <source>the disk is full</source>
        <translation>القرص ممتلئ</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>القرص للقراءة فقط</translation>
    </message>
    <message>
        <source>Quillora isn&apos;t allowed to write to %1</source>
        <translation>لا يُسمح لـ Quillora بالكتابة في %1</translation>
    </message>
    <message>
        <source>the folder %1 doesn&apos;t exist</source>
        <translation>المجلد %1 غير موجود</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>يوجد مجلد بهذا الاسم</translation>
    </message>
    <message>
        <source>the disk reported a read or write error</source>
        <translation>أبلغ القرص عن خطأ في القراءة أو الكتابة</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: %2.</source>
        <translation>تعذّر حفظ %1: %2.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: it holds a number that can&apos;t be written as JSON.</source>
        <translation>تعذّر حفظ %1: يحتوي على رقم لا يمكن كتابته بصيغة JSON.</translation>
    </message>
</context>
<context>
    <name>JSONStore</name>
    <message>
        <source>Couldn&apos;t save %1: the unreadable file already there couldn&apos;t be set aside (%2).</source>
        <translation>تعذّر حفظ %1: تعذّر نقل الملف غير المقروء الموجود مسبقًا جانبًا (%2).</translation>
    </message>
</context>
<context>
    <name>JobNotificationController</name>
    <message>
        <source>Show</source>
        <translation>اعرض</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>اعرض في المجلد</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>اكتمل التنزيل</translation>
    </message>
    <message>
        <source>Quillora couldn&apos;t finish this download. Try again from the queue.</source>
        <translation>تعذّر على Quillora إكمال هذا التنزيل. حاول مجددًا من قائمة الانتظار.</translation>
    </message>
</context>
<context>
    <name>JobText</name>
    <message>
        <source>Original</source>
        <translation>الصيغة الأصلية</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>صوت</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>فيديو</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>أفضل جودة</translation>
    </message>
    <message>
        <source>Finishing up…</source>
        <translation>جارٍ إنهاء التنزيل…</translation>
    </message>
    <message>
        <source>Looking up the link…</source>
        <translation>جارٍ فحص الرابط…</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>جارٍ البدء…</translation>
    </message>
    <message numerus="yes">
        <source>List of %n items</source>
        <translation>
            <numerusform>قائمة من %n عنصر</numerusform>
            <numerusform>قائمة من عنصر واحد</numerusform>
            <numerusform>قائمة من عنصرين</numerusform>
            <numerusform>قائمة من %n عناصر</numerusform>
            <numerusform>قائمة من %n عنصرًا</numerusform>
            <numerusform>قائمة من %n عنصر</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>جارٍ الفحص</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>في الانتظار</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>جارٍ البدء</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>جارٍ التنزيل</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>مباشر</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>جارٍ الإنهاء</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>اكتمل</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>انقطع</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>اختر</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>تم تخطيه</translation>
    </message>
    <message>
        <source>%L1s left</source>
        <translation>بقي %L1 ث</translation>
    </message>
    <message>
        <source>%L1 min left</source>
        <translation>بقي %L1 د</translation>
    </message>
    <message>
        <source>%L1 h %L2 min left</source>
        <translation>بقي %L1 س %L2 د</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/ث</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n عنصر</numerusform>
            <numerusform>عنصر واحد</numerusform>
            <numerusform>عنصران</numerusform>
            <numerusform>%n عناصر</numerusform>
            <numerusform>%n عنصرًا</numerusform>
            <numerusform>%n عنصر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n running</source>
        <translation>
            <numerusform>%n قيد التشغيل</numerusform>
            <numerusform>%n قيد التشغيل</numerusform>
            <numerusform>%n قيد التشغيل</numerusform>
            <numerusform>%n قيد التشغيل</numerusform>
            <numerusform>%n قيد التشغيل</numerusform>
            <numerusform>%n قيد التشغيل</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n مكتمل</numerusform>
            <numerusform>%n مكتمل</numerusform>
            <numerusform>%n مكتملان</numerusform>
            <numerusform>%n مكتملة</numerusform>
            <numerusform>%n مكتملة</numerusform>
            <numerusform>%n مكتملة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n فاشل</numerusform>
            <numerusform>%n فاشل</numerusform>
            <numerusform>%n فاشلان</numerusform>
            <numerusform>%n فاشلة</numerusform>
            <numerusform>%n فاشلة</numerusform>
            <numerusform>%n فاشلة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LinkIntake</name>
    <message>
        <source>This is not a web link.</source>
        <translation>هذا ليس رابط ويب.</translation>
    </message>
    <message>
        <source>Only web links (http or https) can be downloaded.</source>
        <translation>لا يمكن تنزيل إلا روابط الويب (http أو https).</translation>
    </message>
    <message>
        <source>This link does not name a website.</source>
        <translation>لا يحدّد هذا الرابط موقع ويب.</translation>
    </message>
</context>
<context>
    <name>MediaFileName</name>
    <message>
        <source>Couldn&apos;t move the finished download into %1: %2.</source>
        <translation>تعذّر نقل التنزيل المكتمل إلى %1: %2.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>SettingsContent</name>
    <message>
        <source>Choose</source>
        <translation>اختر</translation>
    </message>
    <message>
        <source>Choose where downloads are saved.</source>
        <translation>اختر مكان حفظ التنزيلات.</translation>
    </message>
    <message>
        <source>Choose the executable to use.</source>
        <translation>اختر الملف التنفيذي المراد استخدامه.</translation>
    </message>
    <message>
        <source>Open the download folder</source>
        <translation>افتح مجلد التنزيلات</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>اختر…</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>اختر مجلد التنزيلات</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>امسح السجل…</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>التنزيلات</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>احفظ في</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>الصيغة الافتراضية</translation>
    </message>
    <message>
        <source>Video downloads are merged into MP4. Audio keeps its original format unless you choose one.</source>
        <translation>تُدمج تنزيلات الفيديو في ملف MP4. ويحتفظ الصوت بصيغته الأصلية ما لم تختر صيغة له.</translation>
    </message>
    <message>
        <source>Simultaneous downloads</source>
        <translation>التنزيلات المتزامنة</translation>
    </message>
    <message>
        <source>Organize into a folder per site</source>
        <translation>نظّم في مجلد لكل موقع</translation>
    </message>
    <message>
        <source>Sites that need you to sign in</source>
        <translation>المواقع التي تتطلب تسجيل الدخول</translation>
    </message>
    <message>
        <source>Use cookies from</source>
        <translation>استخدم ملفات تعريف الارتباط من</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>السلوك</translation>
    </message>
    <message>
        <source>Suggest links from the clipboard</source>
        <translation>اقترح روابط من الحافظة</translation>
    </message>
    <message>
        <source>Only while the app is open. Quillora never downloads from the clipboard on its own.</source>
        <translation>فقط أثناء فتح التطبيق. لا ينزّل Quillora أي شيء من الحافظة من تلقاء نفسه أبدًا.</translation>
    </message>
    <message>
        <source>Keep the computer awake while downloading</source>
        <translation>أبقِ الحاسوب مستيقظًا أثناء التنزيل</translation>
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
        <translation>يدمج تدفقات الوسائط ويحوّلها. في الوضع «تلقائي» يستخدم Quillora نسخته المدمجة.</translation>
    </message>
    <message>
        <source>Choose FFmpeg</source>
        <translation>اختر FFmpeg</translation>
    </message>
    <message>
        <source>ffprobe</source>
        <translation>ffprobe</translation>
    </message>
    <message>
        <source>Choose ffprobe</source>
        <translation>اختر ffprobe</translation>
    </message>
    <message>
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Download history</source>
        <translation>سجل التنزيلات</translation>
    </message>
    <message>
        <source>Clearing history doesn&apos;t delete any downloaded files.</source>
        <translation>لا يؤدي مسح السجل إلى حذف أي ملفات منزّلة.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Clear download history?</source>
        <translation>أتريد مسح سجل التنزيلات؟</translation>
    </message>
    <message>
        <source>This removes the list of finished downloads. Your downloaded files are not deleted.</source>
        <translation>سيؤدي هذا إلى إزالة قائمة التنزيلات المكتملة. لن تُحذف ملفاتك المنزّلة.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>امسح السجل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message numerus="yes">
        <source>%n at a time</source>
        <translation>
            <numerusform>%n تنزيل في المرة</numerusform>
            <numerusform>تنزيل واحد في المرة</numerusform>
            <numerusform>تنزيلان في المرة</numerusform>
            <numerusform>%n تنزيلات في المرة</numerusform>
            <numerusform>%n تنزيلًا في المرة</numerusform>
            <numerusform>%n تنزيل في المرة</numerusform>
        </translation>
    </message>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>On System, Quillora is light or dark as your desktop prefers.</source>
        <translation>في وضع «النظام» يكون Quillora فاتحًا أو داكنًا حسب تفضيل سطح المكتب.</translation>
    </message>
    <message>
        <source>Choose a cookies file in the Netscape format (cookies.txt) that you exported.</source>
        <translation>اختر ملفًا لملفات تعريف الارتباط صدّرته بتنسيق Netscape ‏(cookies.txt).</translation>
    </message>
    <message>
        <source>Cookies files (*.txt)</source>
        <translation>ملفات تعريف الارتباط (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Some sites only serve video to a signed-in visitor. Each time it downloads, yt-dlp reads cookies from the browser you choose, or from a cookies file you exported from it (cookies.txt); Quillora never stores them. Chrome-based browsers may ask you to unlock your keyring (GNOME Keyring or KWallet).</source>
        <translation>لا تقدّم بعض المواقع الفيديو إلا للزوار المسجّلين دخولهم. في كل مرة ينزّل فيها، يقرأ yt-dlp ملفات تعريف الارتباط من المتصفح الذي تختاره، أو من ملف لملفات تعريف الارتباط صدّرته منه (cookies.txt)، ولا يخزّنها Quillora أبدًا. قد تطلب منك المتصفحات المبنية على Chrome فتح قفل حلقة المفاتيح (GNOME Keyring أو KWallet).</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>%1 · last used profile</source>
        <comment>a browser, when yt-dlp picks the profile</comment>
        <translation>%1 · آخر ملف شخصي مستخدَم</translation>
    </message>
    <message>
        <source>A cookies file…</source>
        <translation>ملف لملفات تعريف الارتباط…</translation>
    </message>
    <message>
        <source>Quillora can&apos;t use this file for cookies.</source>
        <translation>لا يستطيع Quillora استخدام هذا الملف لملفات تعريف الارتباط.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>تحقّق الآن</translation>
    </message>
    <message>
        <source>Check for a newer yt-dlp now</source>
        <translation>تحقّق الآن من وجود إصدار أحدث من yt-dlp</translation>
    </message>
    <message>
        <source>Use the Previous Version</source>
        <translation>استخدم الإصدار السابق</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>أداة التنزيل</translation>
    </message>
    <message>
        <source>Fetches the media.</source>
        <translation>يجلب الوسائط.</translation>
    </message>
    <message>
        <source>Release channel</source>
        <translation>قناة الإصدارات</translation>
    </message>
    <message>
        <source>Nightly builds get fixes for sites the day they are made; yt-dlp recommends them to regular users. For Quillora&apos;s own yt-dlp only.</source>
        <translation>تحصل الإصدارات الليلية على إصلاحات المواقع في يوم إعدادها نفسه، ويوصي بها yt-dlp لمن يستخدمه بانتظام. لنسخة yt-dlp الخاصة بـ Quillora فقط.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>التحديثات</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>لم يُتحقَّق بعد.</translation>
    </message>
    <message>
        <source>JavaScript runtime</source>
        <translation>بيئة تشغيل JavaScript</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>جارٍ البحث…</translation>
    </message>
    <message>
        <source>Quillora&apos;s Own (Kept Current)</source>
        <translation>نسخة Quillora الخاصة (تُحدَّث دائمًا)</translation>
    </message>
    <message>
        <source>The One on This System</source>
        <translation>النسخة الموجودة على هذا النظام</translation>
    </message>
    <message>
        <source>Choose a File…</source>
        <translation>اختر ملفًا…</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>مستقر</translation>
    </message>
    <message>
        <source>Nightly</source>
        <translation>ليلي</translation>
    </message>
    <message>
        <source>No yt-dlp was found. Choose Quillora&apos;s own to have it fetched, or install yt-dlp.</source>
        <translation>لم يُعثر على yt-dlp. اختر «نسخة Quillora الخاصة» لجلبها، أو ثبّت yt-dlp.</translation>
    </message>
    <message>
        <source>version unknown</source>
        <translation>إصدار غير معروف</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) old</source>
        <translation>
            <numerusform>عمره %n سنة</numerusform>
            <numerusform>عمره سنة واحدة</numerusform>
            <numerusform>عمره سنتان</numerusform>
            <numerusform>عمره %n سنوات</numerusform>
            <numerusform>عمره %n سنةً</numerusform>
            <numerusform>عمره %n سنة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s) old</source>
        <translation>
            <numerusform>عمره %n شهر</numerusform>
            <numerusform>عمره شهر واحد</numerusform>
            <numerusform>عمره شهران</numerusform>
            <numerusform>عمره %n أشهر</numerusform>
            <numerusform>عمره %n شهرًا</numerusform>
            <numerusform>عمره %n شهر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) old</source>
        <translation>
            <numerusform>عمره %n يوم</numerusform>
            <numerusform>عمره يوم واحد</numerusform>
            <numerusform>عمره يومان</numerusform>
            <numerusform>عمره %n أيام</numerusform>
            <numerusform>عمره %n يومًا</numerusform>
            <numerusform>عمره %n يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>Quillora&apos;s own copy</source>
        <translation>نسخة Quillora الخاصة</translation>
    </message>
    <message>
        <source>installed on this system (%1)</source>
        <translation>مثبّت على هذا النظام (%1)</translation>
    </message>
    <message>
        <source>your file (%1)</source>
        <translation>ملفك (%1)</translation>
    </message>
    <message>
        <source>Quillora is fetching its own copy; until it is ready, this one is used.</source>
        <translation>يجلب Quillora نسخته الخاصة من yt-dlp؛ وإلى أن تجهز تُستخدم هذه النسخة.</translation>
    </message>
    <message>
        <source>Quillora&apos;s own copy isn&apos;t there yet, so this one is used. Press Check Now to fetch it.</source>
        <translation>نسخة Quillora الخاصة من yt-dlp غير موجودة بعد، لذا تُستخدم هذه النسخة. اضغط «تحقّق الآن» لجلبها.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>جارٍ التحقق…</translation>
    </message>
    <message>
        <source>Last checked %1: %2</source>
        <translation>آخر تحقّق في %1: %2</translation>
    </message>
    <message>
        <source>None found. Some sites need one: Quillora fetches deno for its own yt-dlp; with another yt-dlp, install deno.</source>
        <translation>لم يُعثر على أيٍّ منها. تحتاج إليها بعض المواقع: يجلب Quillora أداة deno لنسخته الخاصة من yt-dlp؛ ومع نسخة أخرى من yt-dlp، ثبّت deno.</translation>
    </message>
    <message>
        <source>%1, Quillora&apos;s own</source>
        <translation>%1، نسخة Quillora الخاصة</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Go back to yt-dlp %1.</source>
        <translation>عُد إلى yt-dlp %1.</translation>
    </message>
    <message>
        <source>Now: FFmpeg %1.</source>
        <translation>الحالي: FFmpeg %1.</translation>
    </message>
    <message>
        <source>FFmpeg was not found.</source>
        <translation>لم يُعثر على FFmpeg.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>%1&apos;s cookies can&apos;t be read on Linux, so Quillora downloads without cookies. If a site needs you signed in, pick another browser under Settings › Use cookies from.</source>
        <translation>لا يمكن قراءة ملفات تعريف الارتباط الخاصة بـ %1 على Linux، لذا ينزّل Quillora دون ملفات تعريف الارتباط. إذا تطلّب موقع ما تسجيل دخولك، فاختر متصفحًا آخر من الإعدادات › استخدم ملفات تعريف الارتباط من.</translation>
    </message>
    <message>
        <source>Quillora doesn&apos;t know the browser your settings name for cookies, so it downloads without cookies. If a site needs you signed in, pick a browser under Settings › Use cookies from.</source>
        <translation>لا يعرف Quillora المتصفح الذي تحدده إعداداتك لملفات تعريف الارتباط، لذا ينزّل دونها. إذا تطلّب موقع ما تسجيل دخولك، فاختر متصفحًا من الإعدادات › استخدم ملفات تعريف الارتباط من.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Quillora did not understand the request.</source>
        <translation>لم يفهم Quillora الطلب.</translation>
    </message>
</context>
<context>
    <name>YtDlpUpdater</name>
    <message>
        <source>Couldn&apos;t save the download from %1 (%2).</source>
        <translation>تعذّر حفظ التنزيل من %1 (%2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1 (%2).</source>
        <translation>تعذّر الوصول إلى %1 (%2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1 (%2).</source>
        <translation>تعذّرت الكتابة في %1 (%2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t make %1 executable (%2).</source>
        <translation>تعذّر جعل %1 قابلًا للتنفيذ (%2).</translation>
    </message>
    <message>
        <source>Unexpected response from GitHub (%1).</source>
        <translation>استجابة غير متوقعة من GitHub (%1).</translation>
    </message>
    <message>
        <source>The downloaded yt-dlp didn&apos;t run correctly (%1).</source>
        <translation>لم تعمل نسخة yt-dlp المنزّلة كما ينبغي (%1).</translation>
    </message>
    <message>
        <source>The downloaded yt-dlp didn&apos;t match its published checksum.</source>
        <translation>لا تطابق نسخة yt-dlp المنزّلة المجموع الاختباري المنشور لها.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the folder %1.</source>
        <translation>تعذّر إنشاء المجلد %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t set the time of %1 (%2).</source>
        <translation>تعذّر ضبط وقت %1 (%2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the installed yt-dlp version.</source>
        <translation>تعذّرت قراءة إصدار yt-dlp المثبّت.</translation>
    </message>
    <message>
        <source>The release description from GitHub isn&apos;t valid JSON (%1).</source>
        <translation>وصف الإصدار الوارد من GitHub ليس JSON صالحًا (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a temporary file for the download (%1).</source>
        <translation>تعذّر إنشاء ملف مؤقت للتنزيل (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the download (%1).</source>
        <translation>تعذّرت قراءة الملف المنزّل (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t put the new yt-dlp in place at %1 (%2).</source>
        <translation>تعذّر وضع نسخة yt-dlp الجديدة في مكانها في %1 (%2).</translation>
    </message>
    <message>
        <source>The downloaded yt-dlp didn&apos;t answer when asked for its version, so it wasn&apos;t installed.</source>
        <translation>لم يستجب yt-dlp الذي نُزِّل عند سؤاله عن إصداره، لذا لم يُثبَّت.</translation>
    </message>
    <message>
        <source>The installed yt-dlp didn&apos;t answer when asked for its version.</source>
        <translation>لم يستجب yt-dlp المثبَّت عند سؤاله عن إصداره.</translation>
    </message>
    <message>
        <source>Quillora fetches its tools only over https and refused %1.</source>
        <translation>لا يجلب Quillora أدواته إلا عبر https، لذا رفض %1.</translation>
    </message>
    <message>
        <source>The checksums of this yt-dlp release aren&apos;t signed with yt-dlp&apos;s release key (%1), so it wasn&apos;t installed.</source>
        <translation>المجاميع الاختبارية لهذا الإصدار من yt-dlp غير موقّعة بمفتاح إصدارات yt-dlp ‏(%1)، لذا لم يُثبَّت.</translation>
    </message>
    <message>
        <source>There is no previous yt-dlp to go back to.</source>
        <translation>لا يوجد إصدار سابق من yt-dlp للعودة إليه.</translation>
    </message>
    <message>
        <source>Couldn&apos;t put the previous yt-dlp back (%1).</source>
        <translation>تعذّرت إعادة إصدار yt-dlp السابق (%1).</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Quillora is already running but did not answer. Close it, or end it if it hangs, and try again.
</source>
        <translation>يعمل Quillora بالفعل لكنه لم يستجب. أغلقه، أو أنهِه إن كان معلّقًا، ثم حاول مجددًا.
</translation>
    </message>
    <message numerus="yes">
        <source>Added %n link(s) to Quillora.</source>
        <translation>
            <numerusform>تمت إضافة %n رابط إلى Quillora.</numerusform>
            <numerusform>تمت إضافة رابط واحد إلى Quillora.</numerusform>
            <numerusform>تمت إضافة رابطين إلى Quillora.</numerusform>
            <numerusform>تمت إضافة %n روابط إلى Quillora.</numerusform>
            <numerusform>تمت إضافة %n رابطًا إلى Quillora.</numerusform>
            <numerusform>تمت إضافة %n رابط إلى Quillora.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n link(s) already in the queue or not usable.</source>
        <translation>
            <numerusform>تم تخطي %n رابط موجود في قائمة الانتظار أو غير صالح للاستخدام.</numerusform>
            <numerusform>تم تخطي رابط واحد موجود في قائمة الانتظار أو غير صالح للاستخدام.</numerusform>
            <numerusform>تم تخطي رابطين موجودين في قائمة الانتظار أو غير صالحين للاستخدام.</numerusform>
            <numerusform>تم تخطي %n روابط موجودة في قائمة الانتظار أو غير صالحة للاستخدام.</numerusform>
            <numerusform>تم تخطي %n رابطًا موجودًا في قائمة الانتظار أو غير صالح للاستخدام.</numerusform>
            <numerusform>تم تخطي %n رابط موجود في قائمة الانتظار أو غير صالح للاستخدام.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillora</name>
    <message>
        <source>Unexpected response from deno&apos;s release service (%1).</source>
        <translation>استجابة غير متوقعة من خدمة إصدارات deno ‏(%1).</translation>
    </message>
</context>
<context>
    <name>quillora::AboutDialog</name>
    <message>
        <source>About Quillora</source>
        <translation>عن Quillora</translation>
    </message>
    <message>
        <source>Paste. Download. Keep.</source>
        <translation>الصق. نزّل. احتفظ.</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Quillora developers.
Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later), with no warranty.</source>
        <translation>حقوق النشر © 2026 مطوّرو Quillora.
برنامج حر مرخّص بموجب رخصة جنو العمومية العامة، الإصدار 3 أو أي إصدار لاحق (GPL-3.0-or-later)، دون أي ضمان.</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>الإصدار %1 (البناء %2)</translation>
    </message>
</context>
<context>
    <name>quillora::AppDelegate</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>Quit Quillora</source>
        <translation>أنهِ Quillora</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>أعد</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قصّ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>انسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>الصق</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>احذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>حدّد الكل</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;نافذة</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>صغّر</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>Quillora Help</source>
        <translation>مساعدة Quillora</translation>
    </message>
    <message>
        <source>About Quillora</source>
        <translation>عن Quillora</translation>
    </message>
    <message>
        <source>Paste. Download. Keep.</source>
        <translation>الصق. نزّل. احتفظ.</translation>
    </message>
    <message>
        <source>Everything works from the keyboard:</source>
        <translation>كل شيء يعمل من لوحة المفاتيح:</translation>
    </message>
    <message>
        <source>%1 pastes links into the link field and %2 adds them to the queue.</source>
        <translation>يلصق %1 الروابط في حقل الرابط، ويضيفها %2 إلى قائمة الانتظار.</translation>
    </message>
    <message>
        <source>%1 and %2 move through the link field, the format, Download, Settings, the Queue and History tabs and the list; %3 presses what has the ring.</source>
        <translation>ينتقل %1 و%2 بين حقل الرابط والصيغة و«نزّل» والإعدادات وتبويبَي «قائمة الانتظار» و«السجل» والقائمة؛ ويضغط %3 العنصر المحاط بالإطار.</translation>
    </message>
    <message>
        <source>In the list, %1 and %2 go from row to row, %3 reaches the row&apos;s buttons, and %4 or %5 opens its menu with every action of the row.</source>
        <translation>في القائمة، ينتقل %1 و%2 من صف إلى آخر، ويصل %3 إلى أزرار الصف، ويفتح %4 أو %5 قائمته التي تضم كل إجراءات الصف.</translation>
    </message>
    <message>
        <source>%1 opens Settings, %2 closes Settings, this help and About, %3 shows this help, %4 minimizes the window and %5 quits.</source>
        <translation>يفتح %1 الإعدادات، ويغلق %2 الإعدادات وهذه المساعدة و«عن Quillora»، ويعرض %3 هذه المساعدة، ويصغّر %4 النافذة، ويُنهي %5 البرنامج.</translation>
    </message>
    <message>
        <source>%1 opens the menus. The Edit menu works on the field you were in: %2 undo, %3 redo, %4 cut, %5 copy, %6 paste, %7 select all.</source>
        <translation>يفتح %1 القوائم. تعمل قائمة «تحرير» على الحقل الذي كنت فيه: %2 تراجع، %3 إعادة، %4 قص، %5 نسخ، %6 لصق، %7 تحديد الكل.</translation>
    </message>
    <message>
        <source>Paste one or more links into the link field and press Download. Open Settings to choose the save location, format, tools, and appearance.</source>
        <translation>الصق رابطًا أو أكثر في حقل الرابط واضغط «نزّل». افتح الإعدادات لاختيار مكان الحفظ والصيغة والأدوات والمظهر.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message numerus="yes">
        <source>%n download(s) is/are running. Quit and resume them next time?</source>
        <translation>
            <numerusform>لا تنزيلات قيد التشغيل.</numerusform>
            <numerusform>يجري تنزيل واحد. أتريد الإنهاء واستئنافه في المرة القادمة؟</numerusform>
            <numerusform>يجري تنزيلان. أتريد الإنهاء واستئنافهما في المرة القادمة؟</numerusform>
            <numerusform>تجري %n تنزيلات. أتريد الإنهاء واستئنافها في المرة القادمة؟</numerusform>
            <numerusform>يجري %n تنزيلًا. أتريد الإنهاء واستئنافها في المرة القادمة؟</numerusform>
            <numerusform>يجري %n تنزيل. أتريد الإنهاء واستئنافها في المرة القادمة؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>مسح المكتملة</translation>
    </message>
</context>
<context>
    <name>quillora::AppModel</name>
    <message>
        <source>No valid URLs found in the input.</source>
        <translation>لم يُعثر على روابط صالحة فيما أُدخل.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save settings.</source>
        <translation>تعذّر حفظ الإعدادات.</translation>
    </message>
    <message>
        <source>Couldn&apos;t clear history.</source>
        <translation>تعذّر مسح السجل.</translation>
    </message>
    <message>
        <source>History cleared.</source>
        <translation>تم مسح السجل.</translation>
    </message>
    <message numerus="yes">
        <source>Adding %n item(s).</source>
        <translation>
            <numerusform>جارٍ إضافة %n عنصر.</numerusform>
            <numerusform>جارٍ إضافة عنصر واحد.</numerusform>
            <numerusform>جارٍ إضافة عنصرين.</numerusform>
            <numerusform>جارٍ إضافة %n عناصر.</numerusform>
            <numerusform>جارٍ إضافة %n عنصرًا.</numerusform>
            <numerusform>جارٍ إضافة %n عنصر.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n unsupported or invalid link(s).</source>
        <translation>
            <numerusform>تم تخطي %n رابط غير مدعوم أو غير صالح.</numerusform>
            <numerusform>تم تخطي رابط واحد غير مدعوم أو غير صالح.</numerusform>
            <numerusform>تم تخطي رابطين غير مدعومين أو غير صالحين.</numerusform>
            <numerusform>تم تخطي %n روابط غير مدعومة أو غير صالحة.</numerusform>
            <numerusform>تم تخطي %n رابطًا غير مدعوم أو غير صالح.</numerusform>
            <numerusform>تم تخطي %n رابط غير مدعوم أو غير صالح.</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no finished downloads in the queue.</source>
        <translation>لا توجد تنزيلات مكتملة في قائمة الانتظار.</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %n finished download(s) from the queue; the history keeps them.</source>
        <translation>
            <numerusform>لم تُمسح أي تنزيلات مكتملة (%n).</numerusform>
            <numerusform>مُسح تنزيل مكتمل واحد (%n) من قائمة الانتظار؛ ويحتفظ به السجل.</numerusform>
            <numerusform>مُسح تنزيلان مكتملان (%n) من قائمة الانتظار؛ ويحتفظ بهما السجل.</numerusform>
            <numerusform>مُسحت %n تنزيلات مكتملة من قائمة الانتظار؛ ويحتفظ بها السجل.</numerusform>
            <numerusform>مُسح %n تنزيلًا مكتملًا من قائمة الانتظار؛ ويحتفظ بها السجل.</numerusform>
            <numerusform>مُسح %n تنزيل مكتمل من قائمة الانتظار؛ ويحتفظ بها السجل.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillora::BrandLogo</name>
    <message>
        <source>Quillora logo</source>
        <translation>شعار Quillora</translation>
    </message>
</context>
<context>
    <name>quillora::ClipboardSuggestions</name>
    <message>
        <source>Links from the clipboard: press Download to add them.</source>
        <translation>روابط من الحافظة: اضغط «نزّل» لإضافتها.</translation>
    </message>
</context>
<context>
    <name>quillora::DenoUpdater</name>
    <message>
        <source>The deno download isn&apos;t a zip archive (%1).</source>
        <translation>ملف deno المنزّل ليس أرشيف zip ‏(%1).</translation>
    </message>
    <message>
        <source>The deno download is damaged (%1).</source>
        <translation>ملف deno المنزّل تالف (%1).</translation>
    </message>
    <message>
        <source>The deno download unpacks to more than expected, so it wasn&apos;t installed.</source>
        <translation>ملف deno المنزّل أكبر من المتوقع بعد فك ضغطه، لذا لم يُثبَّت.</translation>
    </message>
    <message>
        <source>The deno download doesn&apos;t hold the deno program.</source>
        <translation>لا يحتوي ملف deno المنزّل على برنامج deno.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the folder %1.</source>
        <translation>تعذّر إنشاء المجلد %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1 (%2).</source>
        <translation>تعذّرت الكتابة في %1 (%2).</translation>
    </message>
    <message>
        <source>The downloaded deno didn&apos;t match its published checksum.</source>
        <translation>لا تطابق نسخة deno المنزّلة المجموع الاختباري المنشور لها.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make %1 executable (%2).</source>
        <translation>تعذّر جعل %1 قابلًا للتنفيذ (%2).</translation>
    </message>
    <message>
        <source>The downloaded deno didn&apos;t run correctly (reported %1, expected %2).</source>
        <translation>لم تعمل نسخة deno المنزّلة كما ينبغي (أبلغت عن %1، والمتوقع %2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t put the new deno in place at %1 (%2).</source>
        <translation>تعذّر وضع نسخة deno الجديدة في مكانها في %1 (%2).</translation>
    </message>
</context>
<context>
    <name>quillora::HistoryPane</name>
    <message>
        <source>No downloads yet</source>
        <translation>لا توجد تنزيلات بعد</translation>
    </message>
    <message>
        <source>Finished downloads appear here. History stays on this computer and can be cleared in Settings.</source>
        <translation>تظهر التنزيلات المكتملة هنا. يبقى السجل على هذا الحاسوب ويمكن مسحه من الإعدادات.</translation>
    </message>
    <message>
        <source>Finished downloads</source>
        <translation>التنزيلات المكتملة</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>الإجراءات</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>افتح</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>اعرض في المجلد</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>انسخ الرابط</translation>
    </message>
    <message numerus="yes">
        <source>Show %n File(s) in Folder</source>
        <translation>
            <numerusform>اعرض %n ملف في المجلد</numerusform>
            <numerusform>اعرض ملفًا واحدًا في المجلد</numerusform>
            <numerusform>اعرض ملفين في المجلد</numerusform>
            <numerusform>اعرض %n ملفات في المجلد</numerusform>
            <numerusform>اعرض %n ملفًا في المجلد</numerusform>
            <numerusform>اعرض %n ملف في المجلد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Link(s)</source>
        <translation>
            <numerusform>انسخ %n رابط</numerusform>
            <numerusform>انسخ رابطًا واحدًا</numerusform>
            <numerusform>انسخ رابطين</numerusform>
            <numerusform>انسخ %n روابط</numerusform>
            <numerusform>انسخ %n رابطًا</numerusform>
            <numerusform>انسخ %n رابط</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillora::HistoryRowOverlay</name>
    <message>
        <source>Open</source>
        <translation>افتح</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>اعرض في المجلد</translation>
    </message>
</context>
<context>
    <name>quillora::JobCardDelegate</name>
    <message numerus="yes">
        <source>Download all %n items</source>
        <translation>
            <numerusform>نزّل العناصر كلها (%n)</numerusform>
            <numerusform>نزّل العنصر الوحيد</numerusform>
            <numerusform>نزّل العنصرين كليهما</numerusform>
            <numerusform>نزّل العناصر الـ%n كلها</numerusform>
            <numerusform>نزّل العناصر الـ%n كلها</numerusform>
            <numerusform>نزّل العناصر الـ%n كلها</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download the first %n</source>
        <translation>
            <numerusform>نزّل أول %n عنصر</numerusform>
            <numerusform>نزّل العنصر الأول</numerusform>
            <numerusform>نزّل أول عنصرين</numerusform>
            <numerusform>نزّل أول %n عناصر</numerusform>
            <numerusform>نزّل أول %n عنصرًا</numerusform>
            <numerusform>نزّل أول %n عنصر</numerusform>
        </translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>أوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>استأنف</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>أوقف التسجيل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>أعد المحاولة</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>افتح</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>اعرض في المجلد</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>أزل من القائمة</translation>
    </message>
    <message numerus="yes">
        <source>Download All %n Items</source>
        <translation>
            <numerusform>نزّل العناصر كلها (%n)</numerusform>
            <numerusform>نزّل العنصر الوحيد</numerusform>
            <numerusform>نزّل العنصرين كليهما</numerusform>
            <numerusform>نزّل العناصر الـ%n كلها</numerusform>
            <numerusform>نزّل العناصر الـ%n كلها</numerusform>
            <numerusform>نزّل العناصر الـ%n كلها</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download the First %n</source>
        <translation>
            <numerusform>نزّل أول %n عنصر</numerusform>
            <numerusform>نزّل العنصر الأول</numerusform>
            <numerusform>نزّل أول عنصرين</numerusform>
            <numerusform>نزّل أول %n عناصر</numerusform>
            <numerusform>نزّل أول %n عنصرًا</numerusform>
            <numerusform>نزّل أول %n عنصر</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose How Many…</source>
        <translation>اختر العدد…</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>أوقف التسجيل</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>انسخ الرابط</translation>
    </message>
    <message>
        <source>Copy Error Details</source>
        <translation>انسخ تفاصيل الخطأ</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>أزل من القائمة</translation>
    </message>
</context>
<context>
    <name>quillora::MainContent</name>
    <message>
        <source>Queue</source>
        <translation>قائمة الانتظار</translation>
    </message>
    <message>
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Quillora</source>
        <translation>Quillora</translation>
    </message>
    <message>
        <source>Paste. Download. Keep.</source>
        <translation>الصق. نزّل. احتفظ.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Paste a video or stream link…</source>
        <translation>الصق رابط فيديو أو بث…</translation>
    </message>
    <message>
        <source>Paste one or more links, separated by spaces or commas</source>
        <translation>الصق رابطًا أو أكثر، تفصل بينها مسافات أو فواصل</translation>
    </message>
    <message>
        <source>Link to download</source>
        <translation>الرابط المراد تنزيله</translation>
    </message>
    <message>
        <source>Download format</source>
        <translation>صيغة التنزيل</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>نزّل</translation>
    </message>
    <message>
        <source>Add to the queue (Return)</source>
        <translation>أضف إلى قائمة الانتظار (Enter)</translation>
    </message>
    <message>
        <source>Paste a link to download.</source>
        <translation>الصق رابطًا لتنزيله.</translation>
    </message>
    <message>
        <source>The clipboard holds no link to download.</source>
        <translation>لا تحتوي الحافظة على رابط لتنزيله.</translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>المجلد «%1» غير موجود.</translation>
    </message>
    <message numerus="yes">
        <source>%n active download(s)</source>
        <translation>
            <numerusform>%n تنزيل نشط</numerusform>
            <numerusform>تنزيل واحد نشط</numerusform>
            <numerusform>تنزيلان نشطان</numerusform>
            <numerusform>%n تنزيلات نشطة</numerusform>
            <numerusform>%n تنزيلًا نشطًا</numerusform>
            <numerusform>%n تنزيل نشط</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more part(s) of the text could not be used either.</source>
        <translation>
            <numerusform>ولم يمكن استخدام %n جزء آخر من النص أيضًا.</numerusform>
            <numerusform>ولم يمكن استخدام جزء آخر من النص أيضًا.</numerusform>
            <numerusform>ولم يمكن استخدام جزأين آخرين من النص أيضًا.</numerusform>
            <numerusform>ولم يمكن استخدام %n أجزاء أخرى من النص أيضًا.</numerusform>
            <numerusform>ولم يمكن استخدام %n جزءًا آخر من النص أيضًا.</numerusform>
            <numerusform>ولم يمكن استخدام %n جزء آخر من النص أيضًا.</numerusform>
        </translation>
    </message>
    <message>
        <source>The pasted text is too long for the link field and holds no link to download.</source>
        <translation>النص الملصوق أطول من أن يتسع له حقل الرابط، ولا يحتوي على أي رابط للتنزيل.</translation>
    </message>
    <message>
        <source>The pasted list is too long for the link field, so its links went straight to the queue.</source>
        <translation>القائمة الملصوقة أطول من أن يتسع لها حقل الرابط، لذا أُضيفت روابطها مباشرةً إلى قائمة الانتظار.</translation>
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
        <translation>القوائم</translation>
    </message>
</context>
<context>
    <name>quillora::QueuePane</name>
    <message>
        <source>Ready when you are</source>
        <translation>جاهز متى شئت</translation>
    </message>
    <message>
        <source>Paste a link from YouTube, Vimeo, a live stream, or almost any video site, then press Download.</source>
        <translation>الصق رابطًا من YouTube أو Vimeo أو بث مباشر أو أي موقع فيديو تقريبًا، ثم اضغط «نزّل».</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>الصق</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>نزّل</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>التنزيلات</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>الإجراءات</translation>
    </message>
    <message>
        <source>Download Part of the List</source>
        <translation>نزّل جزءًا من القائمة</translation>
    </message>
    <message>
        <source>How many items of “%1” should be downloaded, starting with the first?</source>
        <translation>كم عنصرًا من «%1» تريد تنزيله، بدءًا من الأول؟</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>مسح المكتملة</translation>
    </message>
    <message numerus="yes">
        <source>Pause %n Job(s)</source>
        <translation>
            <numerusform>أوقف %n تنزيل مؤقتًا</numerusform>
            <numerusform>أوقف تنزيلًا واحدًا مؤقتًا</numerusform>
            <numerusform>أوقف تنزيلين مؤقتًا</numerusform>
            <numerusform>أوقف %n تنزيلات مؤقتًا</numerusform>
            <numerusform>أوقف %n تنزيلًا مؤقتًا</numerusform>
            <numerusform>أوقف %n تنزيل مؤقتًا</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Resume %n Job(s)</source>
        <translation>
            <numerusform>استأنف %n تنزيل</numerusform>
            <numerusform>استأنف تنزيلًا واحدًا</numerusform>
            <numerusform>استأنف تنزيلين</numerusform>
            <numerusform>استأنف %n تنزيلات</numerusform>
            <numerusform>استأنف %n تنزيلًا</numerusform>
            <numerusform>استأنف %n تنزيل</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop %n Job(s)</source>
        <translation>
            <numerusform>أوقف %n تنزيل</numerusform>
            <numerusform>أوقف تنزيلًا واحدًا</numerusform>
            <numerusform>أوقف تنزيلين</numerusform>
            <numerusform>أوقف %n تنزيلات</numerusform>
            <numerusform>أوقف %n تنزيلًا</numerusform>
            <numerusform>أوقف %n تنزيل</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Retry %n Job(s)</source>
        <translation>
            <numerusform>أعد محاولة %n تنزيل</numerusform>
            <numerusform>أعد محاولة تنزيل واحد</numerusform>
            <numerusform>أعد محاولة تنزيلين</numerusform>
            <numerusform>أعد محاولة %n تنزيلات</numerusform>
            <numerusform>أعد محاولة %n تنزيلًا</numerusform>
            <numerusform>أعد محاولة %n تنزيل</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Link(s)</source>
        <translation>
            <numerusform>انسخ %n رابط</numerusform>
            <numerusform>انسخ رابطًا واحدًا</numerusform>
            <numerusform>انسخ رابطين</numerusform>
            <numerusform>انسخ %n روابط</numerusform>
            <numerusform>انسخ %n رابطًا</numerusform>
            <numerusform>انسخ %n رابط</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Show %n File(s) in Folder</source>
        <translation>
            <numerusform>اعرض %n ملف في المجلد</numerusform>
            <numerusform>اعرض ملفًا واحدًا في المجلد</numerusform>
            <numerusform>اعرض ملفين في المجلد</numerusform>
            <numerusform>اعرض %n ملفات في المجلد</numerusform>
            <numerusform>اعرض %n ملفًا في المجلد</numerusform>
            <numerusform>اعرض %n ملف في المجلد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n Job(s)</source>
        <translation>
            <numerusform>أزل %n تنزيل</numerusform>
            <numerusform>أزل تنزيلًا واحدًا</numerusform>
            <numerusform>أزل تنزيلين</numerusform>
            <numerusform>أزل %n تنزيلات</numerusform>
            <numerusform>أزل %n تنزيلًا</numerusform>
            <numerusform>أزل %n تنزيل</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Jobs</source>
        <translation>إزالة التنزيلات</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n job(s) from the queue?</source>
        <translation>
            <numerusform>أتريد إزالة %n تنزيل من قائمة الانتظار؟</numerusform>
            <numerusform>أتريد إزالة تنزيل واحد من قائمة الانتظار؟</numerusform>
            <numerusform>أتريد إزالة تنزيلين من قائمة الانتظار؟</numerusform>
            <numerusform>أتريد إزالة %n تنزيلات من قائمة الانتظار؟</numerusform>
            <numerusform>أتريد إزالة %n تنزيلًا من قائمة الانتظار؟</numerusform>
            <numerusform>أتريد إزالة %n تنزيل من قائمة الانتظار؟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them are downloading. They will be stopped, and what they have downloaded so far will be deleted.</source>
        <translation>
            <numerusform>%n منها قيد التنزيل. ستُوقَف، وسيُحذف ما نُزِّل منها حتى الآن.</numerusform>
            <numerusform>واحد منها قيد التنزيل. سيُوقَف، وسيُحذف ما نُزِّل منه حتى الآن.</numerusform>
            <numerusform>اثنان منها قيد التنزيل. سيُوقَفان، وسيُحذف ما نُزِّل منهما حتى الآن.</numerusform>
            <numerusform>%n منها قيد التنزيل. ستُوقَف، وسيُحذف ما نُزِّل منها حتى الآن.</numerusform>
            <numerusform>%n منها قيد التنزيل. ستُوقَف، وسيُحذف ما نُزِّل منها حتى الآن.</numerusform>
            <numerusform>%n منها قيد التنزيل. ستُوقَف، وسيُحذف ما نُزِّل منها حتى الآن.</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>أزل</translation>
    </message>
</context>
<context>
    <name>quillora::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
</context>
</TS>
