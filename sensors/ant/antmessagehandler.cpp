#include "sensors/ant/antmessagehandler.h"

#include "core/logging.h"
#include "sensors/ant/antcommonpages.h"

namespace velorin::ant {

AntMessageHandler::AntMessageHandler(const ChannelId& channelId, QObject* parent, const util::time::Clock& clock)
    : QObject(parent)
    , m_channelId(channelId)
    , m_clock(clock)
{
}

void AntMessageHandler::handleBroadcastMessage(const AntBroadcastMessage&, util::time::TimestampType)
{
}

void AntMessageHandler::handleBroadcastMessage(const AntBroadcastMessage& message)
{
    handleBroadcastMessage(message, m_clock.now());
}

void AntMessageHandler::onAcknowledgedMessageTransmitted(const ExtendedAcknowledgedMessage& msg)
{
    if (msg.pageNumber() != dataPageRequestPage)
        return;
    qCDebug(lcAnt).noquote() << "Data page request received by sensor for channel" << m_channelId.toString();
}

void AntMessageHandler::onAcknowledgedMessageFailed(const ExtendedAcknowledgedMessage& msg)
{
    if (msg.pageNumber() != dataPageRequestPage)
        return;
    qCDebug(lcAnt).noquote() << "Data page request not received by sensor for channel" << m_channelId.toString();
    // A device that missed the request may still answer one for its product page;
    // a failure of the request for page 81 counts against the same limit. The count
    // starts at 0, so a failure reported before any request still gets one.
    if (m_dataPageRequests < maximumDataPageRequests) {
        ++m_dataPageRequests;
        emit sendAcknowledgedMessage(m_channelId, buildDataPageRequest(productInformationPage));
    }
}

void AntMessageHandler::requestDataPage(std::uint8_t pageNumber)
{
    if (m_dataPageRequests != 0)
        return;
    m_dataPageRequests = 1;
    emit sendAcknowledgedMessage(m_channelId, buildDataPageRequest(pageNumber));
}

bool AntMessageHandler::handleCommonPage(const AntBroadcastMessage& message)
{
    switch (message.pageNumber()) {
    case manufacturerInformationPage:
        // Devices repeat page 80 every few seconds; once the information is final
        // there is nothing to build (the name lookup is the costly part).
        if (!m_productInformation.isValid()) {
            const ManufacturerInformation page = decodeManufacturerInformation(message);
            setProductInformation(ProductInformation(page.manufacturerId, page.modelNumber));
        }
        return true;
    case productInformationPage:
        return true;
    default:
        return false;
    }
}

void AntMessageHandler::handleBackgroundPage(const AntBroadcastMessage& message)
{
    if ((message.pageNumber() & pageToggleMask) != legacyManufacturerPage || m_productInformation.isValid())
        return;
    setProductInformation(ProductInformation(message.byteAt(1), m_productInformation.modelNumber()));
}

void AntMessageHandler::setProductInformation(const ProductInformation& productInformation)
{
    if (m_productInformation.isValid() || !productInformation.isValid())
        return;
    qCDebug(lcAnt).noquote() << "Received Product information for channel" << m_channelId.toString() << ":"
                             << productInformation.toString();
    m_productInformation = productInformation;
    emit productInformationReceived(m_channelId, m_productInformation);
}

} // namespace velorin::ant

#include "moc_antmessagehandler.cpp"
