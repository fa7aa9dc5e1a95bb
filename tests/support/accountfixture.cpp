/*
 * Runs a real account handler against a local fake HTTP server by pointing an environment variable
 * at it. The constructor builds settings, credentials, profiles, client and handler in that order,
 * since the later ones take references to earlier ones. signIn() swaps the served answer, sends
 * the request through the handler and waits for its signal. The variable is process-wide, so two
 * fixtures must not be alive at once.
 */
#include "tests/support/accountfixture.h"

#include "core/velorinsettings.h"
#include "services/credentialstore.h"
#include "services/profilesettings.h"
#include "services/velorinaccounthandler.h"
#include "services/userloginresult.h"
#include "services/velorinapiclient.h"
#include "tests/support/logintokens.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

namespace velorin::test {

AccountFixture::AccountFixture(services::SignInHandlerFactory signInHandlers, const util::time::Clock& clock)
{
    m_listening = m_api.listen();
    qputenv(network::VelorinApiClient::overrideVariable, m_api.url(QStringLiteral("/")).toString().toUtf8());
    network::detail::resetApiBaseOverride();
    m_api.route("POST", QString::fromLatin1(userPath), HttpReply::json(userBody()));
    m_settings = std::make_unique<VelorinSettings>();
    m_credentials = std::make_unique<services::CredentialStore>(services::CredentialStore::defaultFolder());
    m_profiles = std::make_unique<services::ProfileSettings>(*m_credentials);
    // m_handler is still null here; the callback looks it up on each call, so nothing may ask the
    // client for the profile before the handler is built.
    m_client = std::make_unique<network::VelorinApiClient>(
        false, *m_settings, [this]() -> const services::FullUserProfile& { return m_handler->userProfile(); },
        nullptr, clock, QString::fromLatin1(apiKey));
    m_handler = std::make_unique<services::VelorinAccountHandler>(*m_client, *m_profiles, *m_settings,
                                                                  std::move(signInHandlers), nullptr, clock);
}

// Tears down in reverse by hand, because the members would otherwise die after this body, with the
// variable already unset.
AccountFixture::~AccountFixture()
{
    m_handler.reset();
    m_client.reset();
    m_profiles.reset();
    m_credentials.reset();
    m_settings.reset();
    qunsetenv(network::VelorinApiClient::overrideVariable);
    network::detail::resetApiBaseOverride();
}

bool AccountFixture::signIn(int userId)
{
    m_api.route("POST", QString::fromLatin1(userPath), HttpReply::json(userBody(userId)));
    QSignalSpy completed(m_handler.get(), &services::VelorinAccountHandler::userLoginCompleted);
    // The result is held until the wait ends. The id is compared as well, because a completed
    // login alone does not prove which account is in.
    std::unique_ptr<services::UserLoginResult> result(m_handler->verifyUserProfile(
        QStringLiteral("rider%1@example.org").arg(userId), QStringLiteral("subject-%1").arg(userId)));
    return completed.wait(5000) && m_handler->userProfile().userId() == userId;
}

QByteArray AccountFixture::userBody(int userId)
{
    // 2038, far beyond any manual clock's time, so no refresh starts on its own.
    const QString token
        = loginTokenWithClaims(QJsonDocument(QJsonObject{{QStringLiteral("exp"), 2145916800LL}}).toJson());
    const QJsonObject user{{QStringLiteral("userID"), userId},     {QStringLiteral("userName"), QStringLiteral("Rider")},
                           {QStringLiteral("jwt_token"), token},   {QStringLiteral("enabled"), true},
                           {QStringLiteral("BID"), 0},             {QStringLiteral("region"), 1}};
    return QJsonDocument(QJsonObject{{QStringLiteral("user"), QJsonArray{user}}}).toJson();
}

} // namespace velorin::test
