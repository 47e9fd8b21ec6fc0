#pragma once
// Posts one play record per finished performance to the game server, read
// from the settings store. Fire and forget: the outcome is not looked at.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/state/SingletonBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"

class CommonManager;

class Database : public SingletonBehaviour<Database> {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;
    static constexpr std::string_view Alphabet = "abcdefghijklmnopqrstuvwxyz0123456789";

    bp::Ref<CommonManager> cm;

    void onStart() override;

    // Adds the play time since the last record to "totalplaytime", then
    // sends the record and waits for the request to complete.
    bp::Task post_data();
    static std::string CreateRandomString(int length);

    // The 22 fields of the record, in the server's order, from the store.
    static Form RecordForm();

private:
    CommonManager* State();
    void AddPlayTime();
};
