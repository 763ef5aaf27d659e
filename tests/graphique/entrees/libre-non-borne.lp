\ x1 free: x1 can decrease without bound (x1_m enters a column with no
\ positive entry at the first tableau), from (0, 0) along (-1, 0); the
\ region's corners (1, 0) and (4, 3).
max -x1
st
  c1: x1 - x2 <= 1
  c2: x2 <= 3
bounds
  x1 free
end
