\ borne-negative.lp with the cost of x1 raised to 3: the basis is no longer
\ optimal, the primal method goes on to (5, -2).
max 3 x1 + 2 x2
st
  c1: x1 + x2 <= 3
  c2: -x1 + 2 x2 <= 4
bounds
  x1 >= -3
  x2 >= -2
end
