#pragma once
// Extracts every entry and reports the result to an action when finished.
#include "framework/files/UnZip.h"

#include <functional>

class UnZipCallBack : public UnZip {
public:
    explicit UnZipCallBack(std::function<void(bool)> action) : completeAction(std::move(action)) {}

    // Logs "解压完成" and calls the action, if there is one, with the result.
    void OnFinished(bool result) override;

    std::function<void(bool)> completeAction;
};
