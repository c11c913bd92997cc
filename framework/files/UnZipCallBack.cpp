/*
 * Logs completion whether extraction succeeded or failed, then forwards the result.
 */
#include "framework/files/UnZipCallBack.h"

#include "engine/Log.h"

void UnZipCallBack::OnFinished(bool result) {
    engine::Log::Info("解压完成");
    if (completeAction) completeAction(result);
}
