#pragma once
// One row of the in-app notification list: the message's title and text (shown as plain
// text, cut to a sane length), a bell whose colour tells read from unread, and the row's
// button, which marks the message read.
#include <array>
#include <string>

#include "core/models/NotificationModel.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class NotificationPrefabController : public engine::Component {
public:
    QV_CLONABLE(NotificationPrefabController)

    NotificationModel model;
    std::string notificationID;  // the push key
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> notificationTitle, notificationBody;
    engine::Ref<engine::Image> notificationBellIcon;
    // 0: unread, 1: read.
    std::array<engine::Color, 2> bellIconColors{engine::Color::white(), engine::Color::white()};

    // Keeps the model and the key, fills the labels and the bell, binds the button.
    void loadModel(const std::string& id, const NotificationModel& notificationModel);
    // The bell takes the read colour, the model is read, the open buttons are redrawn and the
    // store's flag is set (not waited for).
    void setNotificationAsRead();

    void remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) override;

private:
    bool bound_ = false;
};
