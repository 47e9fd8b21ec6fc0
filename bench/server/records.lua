-- Posts distinct valid play records as games do: one record of a player in flight at a time. Each
-- record is a player of its own, as in a large player base where a player posts once a song (which
-- also keeps every record within a per-player limit). Against a server started with
-- --records-per-minute-per-address 0 (every request comes from one address):
--
--   wrk -t4 -c32 -d10s --latency -s bench/server/records.lua http://127.0.0.1:8077
--
-- Every run draws an id prefix of its own, so that no run posts another's records (they would be
-- taken as resent copies). At the end it prints the records that were not answered 200.

local function runPrefix()
   local random = io.open("/dev/urandom", "rb")
   local bytes = random:read(6)
   random:close()
   return (bytes:gsub(".", function(c) return string.format("%02x", string.byte(c)) end))
end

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
local fixed = "&playmusic=Shooting+Star&difficulty=easy&score=1200&numberofsuccesses=18&numberoffailures=2"
   .. "&numberofavoidances=3&costumesused=1&bonusstageresult=500&firstlogin=2026-03-01+09%3A15%3A00"
   .. "&costumeinformation=3&backgroundinformation=1&money=54321&langeuagesetting=0&backgroundsetting=0"
   .. "&lastlogin=2026-03-10+20%3A00%3A00&totalplaytime=25%3A00%3A05&terminalmodel=Pixel+8&terminalOS=Android"
   .. "&userName=wrk&icon=2"
local headers = { ["Content-Type"] = "application/x-www-form-urlencoded" }

function request()
   sent = sent + 1
   local user = "w" .. run .. "t" .. id .. "x" .. sent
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
   io.write(string.format("run %s: records answered 200: %d, not: %d, %.0f a second\n", runOfMain,
                          summary.requests - notStored, notStored,
                          (summary.requests - notStored) / (summary.duration / 1e6)))
   io.write(string.format("latency p50 %.2f ms, p99 %.2f ms\n", latency:percentile(50) / 1000,
                          latency:percentile(99) / 1000))
end
