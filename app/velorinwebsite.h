#pragma once

#include <QObject>
#include <QString>

namespace velorin::maingui {

// The maker's website as the pages link to it.
class VelorinWebsite : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString url READ url CONSTANT)
    Q_PROPERTY(QString supportEmail READ supportEmail CONSTANT)
public:
    explicit VelorinWebsite(QObject* parent = nullptr);

    QString url() const;
    // The support team's address, a setting of the build.
    QString supportEmail() const;
    // The address followed directly by the path, which begins with "/".
    Q_INVOKABLE QString link(const QString& path) const;
};

// The website's secure address without a trailing slash; a setting of the build.
QString websiteBaseUrl();

// The text with every occurrence of the website's address pointed at the current one, for
// translated message texts that carry the address.
QString websiteUrl(const QString& text);

// An HTML anchor whose target and visible text are both the website's address.
QString websiteLink();

} // namespace velorin::maingui
