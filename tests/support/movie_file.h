#pragma once

#include <QProcess>
#include <QSize>

/// Writes an AVI of one colour ("red", "green" or "blue"), at 25 frames a second, with a tone if asked.
[[nodiscard]] inline bool WriteMovie(const QString& path, const QString& colour, QSize size, int frames,
                                     bool withTone = false)
{
    QString pipeline = QString("-q videotestsrc pattern=%1 num-buffers=%2 ! "
                               "video/x-raw,format=I420,width=%3,height=%4,framerate=25/1 ! jpegenc ! mux. ")
                           .arg(colour)
                           .arg(frames)
                           .arg(size.width())
                           .arg(size.height());
    if (withTone)
        pipeline += QString("audiotestsrc num-buffers=%1 samplesperbuffer=1764 ! "
                            "audio/x-raw,format=S16LE,rate=44100 ! mux. ")
                        .arg(frames);
    pipeline += "avimux name=mux ! filesink";
    return QProcess::execute("gst-launch-1.0", pipeline.split(u' ') << "location=" + path) == 0;
}
