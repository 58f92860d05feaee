#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A small web site on 127.0.0.1 that the downloader can be pointed at in tests.

Media is made by ffmpeg on first use into the folder given with --media and reused after that.
Routes:
  /video.mp4           a 2-second 160x120 H.264 clip with a 440 Hz AAC track
  /thumb.jpg           a still frame of that clip
  /page.html           an HTML page whose JSON-LD VideoObject names /video.mp4 and /thumb.jpg
  /hls/stream.m3u8     the same clip as an HLS stream of several segments
  /plain.html          an HTML page with no media at all
  /titled.html         a page like /page.html whose title is the query parameter title; media (a path on this
                       server, default /video.mp4) names the clip it offers
  /feed.xml            an RSS feed of count items (default 3), titled by the parameter title (default "Test Feed");
                       item k is "Item k" with the enclosure /video.mp4?item=k, except item dead, which is /missing
  /multi.html          a page with count (default 2) <video> elements, each playing /video.mp4?v=<k>
  /missing             always 404
  /slow/<file>         any media file above, sent in small chunks with a pause between them;
                       query parameters chunk (bytes, default 1024) and interval (ms, default 100)
  /paced/<rate>/<file> any media file, sent at about <rate> bytes per second (a chunk every 50 ms); the rate is
                       part of the path, so the segments of a playlist fetched this way are paced too
  /members/<file>      any media file, for a visitor that sends the cookie member=yes; 403 for anyone else
  /cut/<n>/<file>      any media file whose every response ends after at most <n> bytes of what its headers
                       announce: a server that keeps breaking off (0: one that sends headers and no data at all)
  /unsized/<n>/<file>  the first <n> bytes of any media file, sent without a length, so the cut goes unnoticed
                       until the file is read
  /status/<code>       always answers with that HTTP status (/status/429: Too Many Requests)
With --long-seconds N, a longer clip is made as well (for measurements that need downloads lasting seconds):
  /long/video.mp4      an N-second 320x240 H.264 clip with a sine-tone AAC track, a key frame every second
  /long/hls/stream.m3u8  that clip as an HLS stream of one-second segments
  /long/video-<k>.mp4, /long/hls/stream-<k>.m3u8 (k = 1 to 4)
                       the same under names of their own, for concurrent downloads into one folder
Every media route honours single "Range: bytes=a-b" requests, so an interrupted download resumes.

Once listening, the script prints "PORT <n>" on its own line of standard output. It stops when its
standard input reaches end-of-file, so it never outlives the process that started it.
With --log FILE, one line per request ("GET /path range=<Range header or ->") is appended and flushed
before the response is sent.
"""

import argparse
import http.server
import json
import os
import re
import shutil
import subprocess
import sys
import threading
import time
import urllib.parse

CONTENT_TYPES = {
    ".mp4": "video/mp4",
    ".jpg": "image/jpeg",
    ".m3u8": "application/vnd.apple.mpegurl",
    ".ts": "video/mp2t",
    ".html": "text/html; charset=utf-8",
}

READY_MARKER = ".complete"
PACE_INTERVAL = 0.05
LONG_COPIES = 4


def run_ffmpeg(ffmpeg, args, cwd):
    subprocess.run([ffmpeg, "-hide_banner", "-loglevel", "error", "-nostdin", "-y", *args], cwd=cwd, check=True)


def generate_media(folder, ffmpeg):
    """Makes the media once; a marker file written last tells later runs that the folder is complete."""
    if os.path.exists(os.path.join(folder, READY_MARKER)):
        return
    os.makedirs(os.path.join(folder, "hls"), exist_ok=True)
    # A key frame every 8 frames (about 0.5 s) lets the HLS muxer cut the clip into several segments,
    # which is what makes the downloader treat it as a fragmented download.
    run_ffmpeg(ffmpeg, [
        "-f", "lavfi", "-i", "testsrc=size=160x120:rate=15:duration=2",
        "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=2",
        "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-g", "8",
        "-c:a", "aac", "-b:a", "64k", "-shortest", "-movflags", "+faststart", "video.mp4",
    ], folder)
    run_ffmpeg(ffmpeg, ["-i", "video.mp4", "-frames:v", "1", "thumb.jpg"], folder)
    run_ffmpeg(ffmpeg, [
        "-i", "../video.mp4", "-c", "copy", "-f", "hls", "-hls_time", "0.5", "-hls_playlist_type", "vod",
        "-hls_segment_filename", "seg%d.ts", "stream.m3u8",
    ], os.path.join(folder, "hls"))
    with open(os.path.join(folder, READY_MARKER), "w") as marker:
        marker.write("ok\n")


def generate_long_media(folder, ffmpeg, seconds):
    """Makes long/ for `seconds`; its marker names the length, so a different length is made afresh."""
    long_folder = os.path.join(folder, "long")
    marker = os.path.join(long_folder, ".complete-%d" % seconds)
    if os.path.exists(marker):
        return
    shutil.rmtree(long_folder, ignore_errors=True)
    os.makedirs(os.path.join(long_folder, "hls"))
    run_ffmpeg(ffmpeg, [
        "-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=%d" % seconds,
        "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=%d" % seconds,
        "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-g", "25",
        "-c:a", "aac", "-b:a", "64k", "-shortest", "-movflags", "+faststart", "video.mp4",
    ], long_folder)
    run_ffmpeg(ffmpeg, [
        "-i", "../video.mp4", "-c", "copy", "-f", "hls", "-hls_time", "1", "-hls_playlist_type", "vod",
        "-hls_segment_filename", "seg%d.ts", "stream.m3u8",
    ], os.path.join(long_folder, "hls"))
    # The downloader names a file after the link's last path element, so concurrent downloads into one folder
    # need links of their own.
    for k in range(1, LONG_COPIES + 1):
        shutil.copyfile(os.path.join(long_folder, "video.mp4"), os.path.join(long_folder, "video-%d.mp4" % k))
        shutil.copyfile(os.path.join(long_folder, "hls", "stream.m3u8"),
                        os.path.join(long_folder, "hls", "stream-%d.m3u8" % k))
    with open(marker, "w") as done:
        done.write("ok\n")


PLAIN_PAGE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Nothing to see</title></head>
<body><h1>Nothing to see</h1><p>This page has text and no media.</p></body></html>
"""


def video_page(base):
    info = {
        "@context": "https://schema.org",
        "@type": "VideoObject",
        "name": "Test Pattern Clip",
        "description": "A two-second test pattern with a sine tone.",
        "uploadDate": "2024-03-05T14:07:09Z",
        "duration": "PT2S",
        "contentUrl": base + "/video.mp4",
        "thumbnailUrl": base + "/thumb.jpg",
    }
    return """<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Test Pattern Clip</title>
<script type="application/ld+json">%s</script>
</head><body><h1>Test Pattern Clip</h1></body></html>
""" % json.dumps(info)


def titled_page(base, title, media):
    info = {
        "@context": "https://schema.org",
        "@type": "VideoObject",
        "name": title,
        "uploadDate": "2024-03-05T14:07:09Z",
        "duration": "PT2S",
        "contentUrl": base + media,
        "thumbnailUrl": base + "/thumb.jpg",
    }
    return ('<!DOCTYPE html>\n<html><head><meta charset="utf-8"><title>Page</title>\n'
            '<script type="application/ld+json">%s</script>\n</head><body></body></html>\n' % json.dumps(info))


def feed(base, title, count, dead):
    def escape(text):
        return text.replace("&", "&amp;").replace("<", "&lt;").replace('"', "&quot;")
    items = []
    for k in range(1, count + 1):
        media = "/missing?item=%d" % k if k == dead else "/video.mp4?item=%d" % k
        items.append('<item><title>Item %d</title><guid>item-%d</guid>'
                     '<enclosure url="%s" type="video/mp4" length="1"/>'
                     '<itunes:duration>0:02</itunes:duration></item>' % (k, k, escape(base + media)))
    return ('<?xml version="1.0" encoding="utf-8"?>\n'
            '<rss version="2.0" xmlns:itunes="http://www.itunes.com/dtds/podcast-1.0.dtd"><channel>\n'
            '<title>%s</title><link>%s</link><description>A feed for tests.</description>\n%s\n</channel></rss>\n'
            % (escape(title), escape(base), "\n".join(items)))


def multi_page(count):
    videos = "".join('<video controls src="/video.mp4?v=%d"></video>' % k for k in range(1, count + 1))
    return ('<!DOCTYPE html>\n<html><head><meta charset="utf-8"><title>Several Clips</title></head><body>%s'
            '</body></html>\n' % videos)


class Handler(http.server.BaseHTTPRequestHandler):
    server_version = "LocalMediaServer/1"

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        pass  # the request log below replaces the noisy default on standard error

    def record(self):
        log = self.server.request_log
        if log is None:
            return
        line = "%s %s range=%s\n" % (self.command, self.path, self.headers.get("Range", "-"))
        with self.server.log_lock:
            log.write(line)
            log.flush()

    def do_HEAD(self):
        self.handle_request(send_body=False)

    def do_GET(self):
        self.handle_request(send_body=True)

    def handle_request(self, send_body):
        self.record()
        parsed = urllib.parse.urlsplit(self.path)
        path = urllib.parse.unquote(parsed.path)
        query = urllib.parse.parse_qs(parsed.query)
        if path == "/page.html":
            base = "http://127.0.0.1:%d" % self.server.server_address[1]
            return self.send_text(video_page(base), send_body)
        if path == "/plain.html":
            return self.send_text(PLAIN_PAGE, send_body)
        base = "http://127.0.0.1:%d" % self.server.server_address[1]
        if path == "/titled.html":
            title = query.get("title", ["Untitled"])[0]
            return self.send_text(titled_page(base, title, query.get("media", ["/video.mp4"])[0]), send_body)
        if path == "/feed.xml":
            count = int(query.get("count", ["3"])[0])
            dead = int(query.get("dead", ["0"])[0])
            text = feed(base, query.get("title", ["Test Feed"])[0], count, dead)
            return self.send_text(text, send_body, "application/rss+xml; charset=utf-8")
        if path == "/multi.html":
            return self.send_text(multi_page(int(query.get("count", ["2"])[0])), send_body)
        if path.startswith("/slow/"):
            chunk = max(1, int(query.get("chunk", ["1024"])[0]))
            interval = max(0.0, float(query.get("interval", ["100"])[0]) / 1000.0)
            return self.send_file(path[len("/slow"):], send_body, chunk, interval)
        if path.startswith("/members/"):
            if "member=yes" not in [c.strip() for c in self.headers.get("Cookie", "").split(";")]:
                return self.send_error(403, "Forbidden")
            return self.send_file(path[len("/members"):], send_body, None, 0.0)
        paced = re.fullmatch(r"/paced/(\d+)(/.*)", path)
        if paced:
            chunk = max(1, int(int(paced.group(1)) * PACE_INTERVAL))
            return self.send_file(paced.group(2), send_body, chunk, PACE_INTERVAL)
        cut = re.fullmatch(r"/cut/(\d+)(/.*)", path)
        if cut:
            return self.send_file(cut.group(2), send_body, None, 0.0, limit=int(cut.group(1)))
        unsized = re.fullmatch(r"/unsized/(\d+)(/.*)", path)
        if unsized:
            return self.send_unsized(unsized.group(2), send_body, int(unsized.group(1)))
        status = re.fullmatch(r"/status/(\d{3})", path)
        if status:
            return self.send_error(int(status.group(1)))
        return self.send_file(path, send_body, None, 0.0)

    def send_text(self, text, send_body, content_type=CONTENT_TYPES[".html"]):
        body = text.encode("utf-8")
        self.send_response(200)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if send_body:
            self.wfile.write(body)

    def media_path(self, path):
        """Maps a URL path onto a file in the media folder, refusing anything that would leave it."""
        if path == "/missing" or ".." in path.split("/"):
            return None
        ext = os.path.splitext(path)[1]
        if ext not in CONTENT_TYPES or ext == ".html":
            return None
        full = os.path.join(self.server.media_folder, path.lstrip("/"))
        return full if os.path.isfile(full) else None

    def send_unsized(self, path, send_body, count):
        full = self.media_path(path)
        if full is None:
            self.send_error(404, "Not Found")
            return
        # HTTP/1.0 without a length: the body ends where the connection closes.
        self.send_response(200)
        self.send_header("Content-Type", CONTENT_TYPES[os.path.splitext(full)[1]])
        self.end_headers()
        if send_body:
            with open(full, "rb") as media:
                self.wfile.write(media.read(count))

    def send_file(self, path, send_body, chunk, interval, limit=None):
        full = self.media_path(path)
        if full is None:
            self.send_error(404, "Not Found")
            return
        size = os.path.getsize(full)
        start, end = 0, size - 1
        status = 200
        match = re.fullmatch(r"bytes=(\d*)-(\d*)", self.headers.get("Range", "").strip())
        if match and (match.group(1) or match.group(2)):
            if match.group(1):
                start = int(match.group(1))
                end = min(int(match.group(2)), size - 1) if match.group(2) else size - 1
            else:  # a suffix range: the last n bytes
                start = max(0, size - int(match.group(2)))
            if start >= size or start > end:
                self.send_response(416)
                self.send_header("Content-Range", "bytes */%d" % size)
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            status = 206
        self.send_response(status)
        self.send_header("Content-Type", CONTENT_TYPES[os.path.splitext(full)[1]])
        self.send_header("Accept-Ranges", "bytes")
        self.send_header("Content-Length", str(end - start + 1))
        if status == 206:
            self.send_header("Content-Range", "bytes %d-%d/%d" % (start, end, size))
        self.end_headers()
        if not send_body:
            return
        with open(full, "rb") as media:
            media.seek(start)
            remaining = end - start + 1
            if limit is not None:
                # The headers promised the whole range; the connection closes after `limit` bytes of it.
                remaining = min(remaining, limit)
            step = chunk or remaining
            try:
                while remaining > 0:
                    data = media.read(min(step, remaining))
                    if not data:
                        break
                    self.wfile.write(data)
                    self.wfile.flush()
                    remaining -= len(data)
                    if chunk and remaining > 0:
                        time.sleep(interval)
            except (BrokenPipeError, ConnectionResetError):
                pass  # the client went away, e.g. a cancelled download


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--media", required=True, help="folder for the generated media")
    parser.add_argument("--ffmpeg", default=shutil.which("ffmpeg") or "ffmpeg")
    parser.add_argument("--generate-only", action="store_true", help="make the media and exit")
    parser.add_argument("--log", help="file that receives one line per request")
    parser.add_argument("--long-seconds", type=int, default=0, help="also make the long clip, this many seconds")
    options = parser.parse_args()

    generate_media(options.media, options.ffmpeg)
    if options.long_seconds > 0:
        generate_long_media(options.media, options.ffmpeg, options.long_seconds)
    if options.generate_only:
        return 0

    server = Server(("127.0.0.1", 0), Handler)
    server.media_folder = options.media
    server.request_log = open(options.log, "a", encoding="utf-8") if options.log else None
    server.log_lock = threading.Lock()
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print("PORT %d" % server.server_address[1], flush=True)

    # Block until whoever started us closes our standard input (or dies).
    while sys.stdin.buffer.read(4096):
        pass
    server.shutdown()
    return 0


if __name__ == "__main__":
    sys.exit(main())
