#pragma once
// The outside services' parameters, kept enciphered in two built-in resources: "GameData1"
// holds the scrambled pass phrase, "GameData2" the AES-enciphered JSON record.
#include <optional>
#include <string>

struct SDK_JiaMi_Parm {
    std::string bundleID;
    std::string fbAppID;
    std::string fbClientToken;
    std::string maxSDKey;
    std::string maxAndoridRewardID;
    std::string maxIOSRewardID;
};

class SdkParamPaths {
public:
    static constexpr const char* kFolder = "ModulesAssets/";
    static constexpr const char* kPassPhraseName = "GameData1";
    static constexpr const char* kParamName = "GameData2";
    // Where the tools that write them put the two files inside the project's data folder.
    static std::string SourcePath(const std::string& dataFolder, const std::string& name) {
        return dataFolder + "/Resources/ModulesAssets/" + name;
    }
};

class SdkParamLoader {
public:
    // The parameters, loaded on first use; none when a resource is missing or does not
    // decipher. A failed load keeps nothing, so the next call tries again.
    static const SDK_JiaMi_Parm* GetSdkParam();
    static void ResetForTests();

private:
    static std::optional<SDK_JiaMi_Parm>& cachedSdkParam();
};
