#pragma once
// The classic menu's free-play button: a touch resets the classic state and sends the
// hand "el" down; free play loads once it is below −19. It also puts up the menu's banner.
#include "platform/ads.h"
#include "platform/behaviour.h"

#include <cstdint>

namespace bt {

class serbestoyna : public Behaviour {
public:
    ObjectRef click;

    void onCreate() override;
    void onPress() override;
    void onFrame() override;

private:
    std::int32_t tiklamadurumu = 0;
    float hiz = 0.5f;
    Banner bannerReklam;

    void BannerReklamGoster();
};

}  // namespace bt
