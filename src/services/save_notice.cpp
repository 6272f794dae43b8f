/*
 * Shows a toast each time the data folder reports failing writes, provided that a toast service
 * exists.
 */
#include "services/save_notice.h"

#include "engine/storage/data_folder.h"
#include "services/device/toast.h"

namespace blorvik {

void SaveNotice::onCreate() {
    dataFolder().onWritesFailing.add(this, &SaveNotice::tell);
}

void SaveNotice::tell() {
    if (ToastUtils::Instance) ToastUtils::Instance->showToast(kText);
}

}  // namespace blorvik
