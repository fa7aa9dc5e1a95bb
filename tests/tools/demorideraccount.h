#pragma once

// The program's web-API client and account services pointed at a demo service on 127.0.0.1,
// and the demo rider signed in through them as the program signs a returning rider in.

#include "tools/demo-service/demoservice.h"

#include "core/clock.h"
#include "core/velorinsettings.h"
#include "services/credentialstore.h"
#include "services/profilesettings.h"
#include "services/userloginresult.h"
#include "services/velorinaccounthandler.h"
#include "services/velorinapiclient.h"

#include <QSignalSpy>
#include <QUrl>

#include <memory>

namespace velorin::test {

// Points the program's web-API client at the service while it lives.
class ApiPointedAt {
public:
    explicit ApiPointedAt(const demo::DemoService& service)
        : ApiPointedAt(service.baseUrl())
    { }
    explicit ApiPointedAt(const QUrl& base)
    {
        qputenv(network::VelorinApiClient::overrideVariable, base.toString().toUtf8());
        network::detail::resetApiBaseOverride();
    }
    ~ApiPointedAt()
    {
        qunsetenv(network::VelorinApiClient::overrideVariable);
        network::detail::resetApiBaseOverride();
    }
    ApiPointedAt(const ApiPointedAt&) = delete;
    ApiPointedAt& operator=(const ApiPointedAt&) = delete;
};

// The demo rider's account services; the API must already point at the service.
class DemoRiderAccount {
public:
    DemoRiderAccount(VelorinSettings& settings, const util::time::Clock& clock)
        : m_profiles(m_credentials)
        , m_client(
              false, settings, [this]() -> const services::FullUserProfile& { return m_handler.userProfile(); },
              nullptr, clock, QStringLiteral("DemoKeyForTestOnly"))
        , m_handler(m_client, m_profiles, settings, services::SignInHandlerFactory {}, nullptr, clock)
    { }

    // Signs the demo rider in; false when the service did not answer within the bound.
    bool signIn(int waitMs)
    {
        QSignalSpy signedIn(&m_handler, &services::VelorinAccountHandler::userLoginCompleted);
        m_login.reset(m_handler.verifyUserProfile(
            QString::fromLatin1(demo::DemoService::riderEmail), QString::fromLatin1(demo::DemoService::riderSubject)));
        return signedIn.wait(waitMs);
    }

    network::VelorinApiClient& client() { return m_client; }
    services::VelorinAccountHandler& handler() { return m_handler; }

private:
    services::CredentialStore m_credentials { services::CredentialStore::defaultFolder() };
    services::ProfileSettings m_profiles;
    network::VelorinApiClient m_client;
    services::VelorinAccountHandler m_handler;
    std::unique_ptr<services::UserLoginResult> m_login;
};

} // namespace velorin::test
