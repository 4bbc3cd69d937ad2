/*
 * Opens an address with the desktop's handler after checking it, keeping an errno code on failure:
 * EINVAL for a malformed address or one without a scheme, ENOENT for a missing local file.
 */
#include "DesktopLinks.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>

namespace zandor {

bool DesktopLinks::open(const std::string& address)
{
    error_ = 0;
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty()) {
        error_ = EINVAL;
        return false;
    }
    if (url.isLocalFile() && !QFileInfo(url.toLocalFile()).isFile()) {
        error_ = ENOENT;
        return false;
    }
    errno = 0;
    if (QDesktopServices::openUrl(url))
        return true;
    error_ = errno != 0 ? errno : ENOENT;
    return false;
}

} // namespace zandor
