#pragma once
// Posts one play record per finished performance to the game server, read
// from the settings store. The record waits in the save until the server
// takes it (RecordOutbox).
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

    // Adds the play time since the last record to "totalplaytime" and keeps
    // the record in the save: the last writes of the event that ends a
    // performance or its bonus stage.
    static void QueueRecord(CommonManager* state);
    // Sends every waiting record, oldest first, and waits until that is over.
    bp::Task SendQueued();
    // Both, the record kept as an event of its own.
    bp::Task post_data();
    static std::string CreateRandomString(int length);

    // The 22 fields of the record, in the server's order, from the store, and
    // the performance's taps and bonus pieces that let the server judge it again.
    static Form RecordForm();

private:
    CommonManager* State();
    static void AddPlayTime(CommonManager* state);
};
