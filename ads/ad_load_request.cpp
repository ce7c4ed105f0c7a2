/*
 * Splits the comma-separated setting "ad.test_devices" and marks each trimmed, non-empty entry on
 * a fresh request.
 */
#include "ads/ad_load_request.h"

#include "platform/system.h"

#include <string>

namespace bt {

AdLoadRequest newAdLoadRequest() {
    AdLoadRequest request;
    std::string devices = configValue("ad.test_devices");
    std::size_t start = 0;
    while (start <= devices.size()) {
        std::size_t end = devices.find(',', start);
        if (end == std::string::npos) end = devices.size();
        std::string device = devices.substr(start, end - start);
        // In a blank entry nothing is found, so npos erases it all; below, npos + 1 wraps to 0.
        device.erase(0, device.find_first_not_of(" \t"));
        device.erase(device.find_last_not_of(" \t") + 1);
        if (!device.empty()) request.markTestDevice(device);
        start = end + 1;
    }
    return request;
}

}  // namespace bt
