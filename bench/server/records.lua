-- Posts distinct play records as games do: one record of a player in flight at a time, each with
-- a real performance the server judges again. Each record is a player of its own, as in a large
-- player base where a player posts once a song, so the server's pacing (one record per player per
-- song's length) never refuses one and runs as it does in service. The play's fields come from a
-- file written once by bench-server-record_form (cleared performances of the longest hard chart,
-- one a line, which the records take in turn):
--
--   build/bench/server/bench-server-record_form assets/Charts/Chart_2007.json > record.form
--   RECORD_FORM=record.form wrk -t4 -c32 -d10s --latency -s bench/server/records.lua http://127.0.0.1:8077
--
-- Against a server started with --records-per-minute-per-address 0 (every request comes from one
-- address). Every run draws an id prefix of its own, so that no run posts another's records (they
-- would be taken as resent copies). At the end it prints the records answered 200 and the others;
-- if any record was refused (400: the judge or a check disagreed) it names the first reason and
-- wrk exits 1.

local function runPrefix()
   local random = io.open("/dev/urandom", "rb")
   local bytes = random:read(6)
   random:close()
   return (bytes:gsub(".", function(c) return string.format("%02x", string.byte(c)) end))
end

local function readPlays()
   local path = os.getenv("RECORD_FORM") or "record.form"
   local file = io.open(path, "r")
   if not file then
      io.stderr:write("records.lua: no " .. path .. " (RECORD_FORM): write it with bench-server-record_form\n")
      os.exit(2)
   end
   local plays = {}
   for line in file:lines() do
      if not line:find("&performance=", 1, true) then
         io.stderr:write("records.lua: a line of " .. path .. " holds no performance field\n")
         os.exit(2)
      end
      table.insert(plays, line)
   end
   file:close()
   if #plays == 0 then
      io.stderr:write("records.lua: " .. path .. " is empty\n")
      os.exit(2)
   end
   return plays
end

-- Read by every thread's script state.
local plays = readPlays()
-- Drawn in the main script state, handed to each thread by setup().
local runOfMain = runPrefix()
local threads = {}
local counter = 1

function setup(thread)
   thread:set("id", counter)
   thread:set("run", runOfMain)
   table.insert(threads, thread)
   counter = counter + 1
end

sent = 0
refused = 0
badInput = 0
firstRefusal = ""
local player = "&costumesused=1&firstlogin=2026-03-01+09%3A15%3A00"
   .. "&costumeinformation=3&backgroundinformation=1&money=54321&langeuagesetting=0&backgroundsetting=0"
   .. "&lastlogin=2026-03-10+20%3A00%3A00&totalplaytime=25%3A00%3A05&terminalmodel=Pixel+8&terminalOS=Android"
   .. "&userName=wrk&icon=2&"
local headers = { ["Content-Type"] = "application/x-www-form-urlencoded" }

function request()
   sent = sent + 1
   local user = "w" .. run .. "t" .. id .. "x" .. sent
   local body = "userid=" .. user .. "&totalplaystage=" .. sent .. player .. plays[sent % #plays + 1]
   return wrk.format("POST", "/rhythm/rhythmRecord.php", headers, body)
end

function response(status, headers, body)
   if status ~= 200 then
      refused = refused + 1
      if status == 400 then badInput = badInput + 1 end
      if firstRefusal == "" then firstRefusal = status .. " " .. body end
   end
end

function done(summary, latency, requests)
   local notStored, judgedWrong, reason = 0, 0, ""
   for _, thread in ipairs(threads) do
      notStored = notStored + thread:get("refused")
      judgedWrong = judgedWrong + thread:get("badInput")
      if reason == "" then reason = thread:get("firstRefusal") end
   end
   io.write(string.format("run %s: records answered 200: %d, not: %d (400: %d), %.0f a second\n", runOfMain,
                          summary.requests - notStored, notStored, judgedWrong,
                          (summary.requests - notStored) / (summary.duration / 1e6)))
   io.write(string.format("latency p50 %.2f ms, p99 %.2f ms\n", latency:percentile(50) / 1000,
                          latency:percentile(99) / 1000))
   if notStored > 0 then
      io.write("RECORDS REFUSED, first: " .. reason .. "\n")
      os.exit(1)
   end
end
