// What both systems' single-instance channels share; the channels themselves are in
// SingleInstancePosix.cpp and SingleInstanceWindows.cpp.
#include "gui/app/SingleInstance.h"

namespace zicalc {

void SingleInstance::deliver(const InstanceRequest& request)
{
    const QByteArray token = QByteArray::fromStdString(request.token);
    if (request.command == InstanceCommand::Activate) {
        emit activationRequested(token);
    } else {
        emit commandRequested(request.command, token);
    }
}

bool SingleInstance::activatePrimary(const QByteArray& activationToken, int timeoutMs)
{
    return sendToPrimary(InstanceCommand::Activate, activationToken, timeoutMs);
}

}  // namespace zicalc
