#pragma once
// The registry through which every component reaches the managers of the main scene.
// Each field is written once, by the wake step of the manager it holds; nothing clears
// it. Fields are weak handles, so a manager destroyed with its scene reads as empty.
#include "engine/core/Object.h"

class QMainManager;
class QUIManager;
class QSceneManager;
class QAudioManager;
class QAnimationManager;
class QEventManager;
class QScoreManager;
class QUIColors;
class QTexts;
class QGamePresetManager;
class QOnboardingManager;
class QUtils;
class KitTaskManager;
class QAnchorManager;
class QLocalizationManager;
class QInputManager;
class QSocialManager;
class QTutorialManager;
class QNotificationManager;
class QWorkoutManager;
class QFirebaseManager;
class QAuthManager;
class QRealtimeDBManager;
class QStreakManager;
class QShareManager;
class QLabManager;
class QFacebookManager;
class QSessionRecordingManager;
class QRemoteConfigManager;
class QBadgeManager;

class QManagers {
public:
    template <class T>
    using R = engine::Ref<T>;

    static inline R<QMainManager> QMM;
    static inline R<QUIManager> QUIM;
    static inline R<QSceneManager> QSCM;
    static inline R<QAudioManager> QAUM;
    static inline R<QAnimationManager> QANM;
    static inline R<QEventManager> QEVM;
    static inline R<QScoreManager> QSCRM;
    static inline R<QUIColors> QUICOLORS;
    static inline R<::QTexts> QTexts;
    static inline R<QGamePresetManager> QGPM;
    static inline R<QOnboardingManager> QOBM;
    static inline R<QUtils> QUTILS;
    static inline R<KitTaskManager> QTASKM;
    static inline R<QAnchorManager> QANCHOR;
    static inline R<QLocalizationManager> QLOCALIZE;
    static inline R<QInputManager> QINPUT;
    static inline R<QSocialManager> QSOCIAL;
    static inline R<QTutorialManager> QTUTORIAL;
    static inline R<QNotificationManager> QNOTIFICATION;
    static inline R<QWorkoutManager> QWORKOUT;
    static inline R<QFirebaseManager> QFM;
    static inline R<QAuthManager> QAUTH;
    static inline R<QRealtimeDBManager> QRDB;
    static inline R<QStreakManager> QSTRK;
    static inline R<QShareManager> QSHR;
    static inline R<QLabManager> QLAB;
    static inline R<QFacebookManager> QFacebookM;
    static inline R<QSessionRecordingManager> QSessionRecordingM;
    static inline R<QRemoteConfigManager> QRCM;
    static inline R<QBadgeManager> QBDG;
};
