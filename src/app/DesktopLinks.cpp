#include "DesktopLinks.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace zandor {

bool DesktopLinks::open(const std::string& address)
{
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    if (url.isLocalFile() && !QFileInfo(url.toLocalFile()).isFile())
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace zandor
