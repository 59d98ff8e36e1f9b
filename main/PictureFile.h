#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// A picture of the data folder, decoded only within the bounds of PictureLimits.h.
struct TPictureFile {
    QImage Picture;   // null when there is nothing to show
    QString Problem;  // why a picture past a bound is not shown; empty otherwise
};

// Reads the picture with the decoder that format names ("jpg", "bmp"). A missing file, one
// that is not a regular file and one that is not such a picture give a null picture and no
// problem. A read error throws std::system_error.
TPictureFile ReadPictureFile(const QString& path, const QByteArray& format);
