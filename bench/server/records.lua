-- Posts distinct valid play records, as many games would: a new user id every 20 records
-- (within 30 a minute per user), each record with its own play count. Against a server
-- started with --records-per-minute-per-address 0 (every request comes from one address):
--
--   wrk -t4 -c32 -d10s --latency -s bench/server/records.lua http://127.0.0.1:8077
--
-- The run's start time is part of every user id, so a second run posts new records too.
-- At the end it prints the records that were not answered 200.

local run = os.time()
local threads = {}
local counter = 1

function setup(thread)
   thread:set("id", counter)
   table.insert(threads, thread)
   counter = counter + 1
end

sent = 0
refused = 0
local fixed = "&playmusic=Shooting+Star&difficulty=easy&score=1200&numberofsuccesses=18&numberoffailures=2"
   .. "&numberofavoidances=3&costumesused=1&bonusstageresult=500&firstlogin=2026-03-01+09%3A15%3A00"
   .. "&costumeinformation=3&backgroundinformation=1&money=54321&langeuagesetting=0&backgroundsetting=0"
   .. "&lastlogin=2026-03-10+20%3A00%3A00&totalplaytime=25%3A00%3A05&terminalmodel=Pixel+8&terminalOS=Android"
   .. "&userName=wrk&icon=2"
local headers = { ["Content-Type"] = "application/x-www-form-urlencoded" }

function request()
   sent = sent + 1
   local user = "w" .. run .. "t" .. id .. "x" .. math.floor(sent / 20)
   local body = "userid=" .. user .. "&totalplaystage=" .. sent .. fixed
   return wrk.format("POST", "/rhythm/rhythmRecord.php", headers, body)
end

function response(status, headers, body)
   if status ~= 200 then
      refused = refused + 1
   end
end

function done(summary, latency, requests)
   local notStored = 0
   for _, thread in ipairs(threads) do
      notStored = notStored + thread:get("refused")
   end
   io.write(string.format("records answered 200: %d, not: %d\n", summary.requests - notStored, notStored))
   io.write(string.format("latency p50 %.2f ms, p99 %.2f ms\n", latency:percentile(50) / 1000,
                          latency:percentile(99) / 1000))
end
